/*
 * Places scene objects by composing each level's local affine map with its parent's and caching
 * the result. Setters change local fields and end in MarkChanged, which raises the global epoch
 * and spreads staleness down the tree; World() rebuilds lazily, going up through stale parents.
 * World-space setters first convert to the parent's space, then use the local ones. Angles and
 * scales do not come from the cached map: they are summed or multiplied along the parent chain.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

// Applies o first, then this map, so World() puts the parent on the left. Parent scale 2 at x 10
// with a child at x 3 gives 2 * 3 + 10 = 16.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
          a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty, tz + o.tz};
}

Transform::Affine Transform::Affine::Inverse() const {
  float det = a * d - b * c;
  // A zero scale has no inverse; only the translation is undone, which avoids dividing by zero.
  if (det == 0.0f) return {1, 0, 0, 1, -tx, -ty, -tz};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation goes through the inverted matrix too: scale 2 with tx 6 inverts to scale 0.5
  // with tx -3, so 10 maps back to 2.
  return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty), -tz};
}

Transform::Transform(GameObject& owner) : Object(owner.name), owner_(owner) {}

Transform::~Transform() {
  // The owner destroys children first; detach from a parent that outlives us.
  if (parent_) {
    auto& siblings = parent_->children_;
    // Relies on a parented transform being in its parent's children_ exactly once; SetParent keeps
    // the two links in step.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  for (Transform* child : children_) child->parent_ = nullptr;
}

Transform::Affine Transform::Local() const {
  float rad = localEuler_.z * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  // Exact quarter turns keep grid maths exact.
  if (std::fabs(cs) < 1e-6f) cs = 0;
  if (std::fabs(sn) < 1e-6f) sn = 0;
  // Scale acts before rotation: at 90 degrees with scale (2, 1), the point (1, 0) lands at (0, 2)
  // from the position.
  return {cs * localScale_.x, -sn * localScale_.y, sn * localScale_.x, cs * localScale_.y,
          localPosition_.x,   localPosition_.y,    localPosition_.z};
}

const Transform::Affine& Transform::World() const {
  if (worldDirty_) {
    // Cleaning this level cleans its ancestors as well, so a clean transform never sits under a
    // stale one. MarkChanged's early return depends on that.
    world_ = parent_ ? parent_->World() * Local() : Local();
    worldDirty_ = false;
  }
  return world_;
}

namespace {
uint64_t g_changeEpoch = 0;
Transform::ChangeObserver* g_observer = nullptr;
}  // namespace

uint64_t Transform::ChangeEpoch() { return g_changeEpoch; }
void Transform::SetChangeObserver(ChangeObserver* observer) { g_observer = observer; }

void Transform::MarkChanged() {
  // Raised even when already stale, since the epoch must move on every change; one call may add
  // several, so compare it for equality only.
  ++g_changeEpoch;
  // Descendants of a dirty transform are dirty already, and the observer heard of them when
  // they went stale: a watcher that reads the world placement makes them clean again.
  if (worldDirty_) return;
  // Set before the observer runs: if it reads the placement at once, it gets a fresh one, not the
  // old cache.
  worldDirty_ = true;
  if (watchers_ > 0 && g_observer) g_observer->OnWatchedTransformChanged(*this);
  for (Transform* child : children_) child->MarkChanged();
}

Vector3 Transform::position() const {
  const Affine& w = World();
  return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->World().Inverse().Apply(world) : world);
}

void Transform::SetLocalPosition(Vector3 local) {
  localPosition_ = local;
  MarkChanged();
}

// Summed without wrapping, which is enough for the sine and cosine it feeds.
float Transform::WorldRotationZ() const {
  float z = localEuler_.z;
  for (const Transform* p = parent_; p; p = p->parent_) z += p->localEuler_.z;
  return z;
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  for (const Transform* p = parent_; p; p = p->parent_) e += p->localEuler_;
  return {Mathf::Repeat360(e.x), Mathf::Repeat360(e.y), Mathf::Repeat360(e.z)};
}

void Transform::SetEulerAngles(Vector3 world) {
  Vector3 parentEuler;
  for (const Transform* p = parent_; p; p = p->parent_) parentEuler += p->localEuler_;
  // With the parent at 350 and 10 wanted, the local angle is -340, stored as 20; 350 + 20 reads
  // back as 10.
  SetLocalEulerAngles(world - parentEuler);
}

Vector3 Transform::localEulerAngles() const {
  return {Mathf::Repeat360(localEuler_.x), Mathf::Repeat360(localEuler_.y), Mathf::Repeat360(localEuler_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 local) {
  localEuler_ = {Mathf::Repeat360(local.x), Mathf::Repeat360(local.y), Mathf::Repeat360(local.z)};
  MarkChanged();
}

void Transform::SetRotationZ(float degrees) {
  Vector3 e = eulerAngles();
  SetEulerAngles({e.x, e.y, degrees});
}

void Transform::Rotate(float degreesZ) {
  Vector3 e = localEuler_;
  SetLocalEulerAngles({e.x, e.y, e.z + degreesZ});
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  MarkChanged();
}

// Ignores rotation between levels, so under an unevenly scaled parent a turned child's value can
// differ from what World() does to its points.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  }
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return World().Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return World().Inverse().Apply(world); }

Vector3 Transform::TransformDirection(Vector3 local) const {
  float rad = WorldRotationZ() * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  float rad = -WorldRotationZ() * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * world.x - sn * world.y, sn * world.x + cs * world.y, world.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // never under our own subtree
  }
  // Read before the links change, because all three are worked out through parent_.
  Vector3 worldPos = position();
  Vector3 worldEuler = eulerAngles();
  Vector3 worldScale = lossyScale();
  Transform* oldParent = parent_;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  worldDirty_ = false;  // force the spread below
  MarkChanged();
  if (worldPositionStays) {
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 becomes 3 locally; under a zero scale the world
    // value is kept as it is.
    auto divide = [](float v, float by) { return by == 0.0f ? v : v / by; };
    // Written without MarkChanged, as the two setters below report the change.
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
    SetEulerAngles(worldEuler);
    SetPosition(worldPos);
  }
  // Called last, so the callbacks find the links and placement already settled.
  owner_.OnParentChanged();
  if (oldParent) oldParent->owner_.OnChildrenChanged();
  if (parent_) parent_->owner_.OnChildrenChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.RootSiblingIndex();
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Removed first, so the index counts the remaining siblings: moving A to 1 in A, B, C gives B,
  // A, C.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  parent_->owner_.OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
  // The full count is one past the last valid slot after removal or equal to it, and the clamp
  // puts it at the end.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// An empty path returns this transform. Each level takes the first child of that name and never
// backtracks, so "a/b" fails if only a second "a" holds "b".
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->gameObject().name == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

}  // namespace engine
