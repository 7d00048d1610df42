// Placing a rectangle in its parent's rectangle, and keeping children placed when it changes.
#include "platform/ui/rect_transform.h"

#include "platform/ui/ui_system.h"

namespace engine {

// Computes a rectangle from anchors, pivot and size delta, and writes the resulting position to
// the Transform. Sizes are worked out on demand by walking up the parents, while positions are
// pushed: a change of anchors, pivot or size re-applies the position, passes the change to child
// rectangles and marks the layouts involved dirty. appliedLocal_ holds the local position last
// written or taken in, and a difference from it is how a direct move of the Transform is
// recognised.
RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  Vector2 parentSize = {};
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  // In a parent 400 wide, anchors 0 to 1 with a size delta of -20 give a width of 380. Where both
  // anchors are equal the parent's size drops out and the delta is the size itself.
  Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  // The pivot picks the point between the two anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4
  // of the parent's width.
  Vector2 at{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
             anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * at.x, pr.y + pr.height * at.y};
}

void RectTransform::SyncFromTransform() const {
  Vector2 local = transform().localPosition();
  if (local == appliedLocal_) return;
  // Someone moved the Transform itself: the anchored position follows.
  anchoredPosition_ = local - AnchorReference();
  appliedLocal_ = local;
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

void RectTransform::Apply() {
  Vector3 local = transform().localPosition();
  Vector2 placed = AnchorReference() + anchoredPosition_;
  // Recorded even when the Transform already stands there, so that the next sync does not take
  // this position for an outside move.
  appliedLocal_ = placed;
  if (!(Vector2(local) == placed)) transform().SetLocalPosition({placed.x, placed.y, local.z});
}

// Needs no sync first, because a pending move of the Transform is replaced by the new value
// anyway.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Has to come before the anchors change: a direct move is converted with AnchorReference, which
  // must still use the old anchors.
  SyncFromTransform();
  anchorMin_ = min;
  anchorMax_ = max;
  GeometryChanged();
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  SyncFromTransform();
  pivot_ = v;
  GeometryChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  SyncFromTransform();
  sizeDelta_ = v;
  GeometryChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parentSize = {};
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // Solves the formula in rect() for the delta: a width of 200 in a parent 400 wide with anchors
    // 0 to 1 needs -200.
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  // Margins of (10, 10) and (-10, -10) give a delta of (-20, -20) and, with a centred pivot, an
  // anchored position of zero.
  sizeDelta_ = offsetMax - offsetMin;
  anchoredPosition_ = {offsetMin.x + sizeDelta_.x * pivot_.x, offsetMin.y + sizeDelta_.y * pivot_.y};
  GeometryChanged();
}

// Places this rectangle before its children and then recurses through those that stretch. Both its
// own layout and its parent's are marked, since either may depend on this size.
void RectTransform::GeometryChanged() {
  Apply();
  for (Transform* child : transform().children()) {
    if (auto* r = child->gameObject().GetComponent<RectTransform>()) r->ParentGeometryChanged();
  }
  NotifyLayout(&transform());
  NotifyLayout(transform().parent());
}

void RectTransform::ParentGeometryChanged() {
  // Stretched anchors make my size follow the parent's; otherwise only my place moves.
  if (anchorMin_ == anchorMax_) {
    Apply();
  } else {
    GeometryChanged();
  }
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (Vector3& c : corners) c = transform().TransformPoint(c);
  return corners;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::NotifyLayout(Transform* parent) const {
  if (parent && Engine::running()) UiSystem::current().MarkLayoutDirty(*parent);
}

void RectTransform::OnEnable() {
  Transform* parent = transform().parent();
  lastParent_ = parent ? &parent->gameObject() : nullptr;
  NotifyLayout(parent);
}

void RectTransform::OnDisable() { NotifyLayout(transform().parent()); }

void RectTransform::OnTransformParentChanged() {
  Vector2 local = transform().localPosition();
  if (local == appliedLocal_) {
    Apply();  // kept its local position: keep the anchored position in the new parent
  } else {
    // The local position was changed along with the parent, so it is kept and expressed relative
    // to the new parent's anchors.
    anchoredPosition_ = local - AnchorReference();
    appliedLocal_ = local;
  }
  for (Transform* child : transform().children()) {
    if (auto* r = child->gameObject().GetComponent<RectTransform>()) r->ParentGeometryChanged();
  }
  // Runs before lastParent_ is overwritten, as that is the only record here of the parent that was
  // left.
  if (GameObject* old = lastParent_.get(); old && &old->transform() != transform().parent()) NotifyLayout(&old->transform());
  Transform* parent = transform().parent();
  lastParent_ = parent ? &parent->gameObject() : nullptr;
  NotifyLayout(parent);
}

}  // namespace engine
