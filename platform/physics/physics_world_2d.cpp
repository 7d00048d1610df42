/*
 * Keeps the registered colliders in a hash grid for fast area searches, and moves the rigidbodies
 * once per fixed step. A collider whose transform changes is only marked stale; its shape, bounds
 * and buckets are recomputed when next needed, before a search reads them. A step moves each body
 * in short strides, pushes it out of what it hits and compares its contacts and triggers with
 * those of the step before. New ones are queued and told to handlers after all bodies have moved,
 * since handlers may change the scene. Slots, the stale queue, the visit stamp and the candidate
 * buffer are shared state, so searches must not be nested.
 */
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/handlers.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

namespace {

constexpr float kBucketSize = 2.0f;
// Keeps bucket coordinates well inside the range of int, where a float converts exactly.
constexpr float kMaxBucketCoordinate = float(1 << 20);
// A collider over more buckets than this goes to a separate list that every bucket search also
// checks.
constexpr int kMaxBucketsPerCollider = 64;
// A body moves at most this far between contact checks, so that it cannot pass through a
// thin collider in one step.
constexpr float kMaxTravelPerCheck = 0.25f;
// With 0.25 units per check, 16 checks cover 4 units of travel in a step; a longer travel is split
// into 16 longer strides.
constexpr int kMaxSubsteps = 16;
// Pushing a body out of one collider can push it into another, as in a corner, so the contacts are
// gone over again up to this many times.
constexpr int kContactPasses = 4;
// Strikes slower than this (units per second) do not bounce: a resting body would jitter.
constexpr float kBounceThreshold = 1.0f;
// How near two colliders must stay to go on touching once a step no longer pushes them apart.
constexpr float kContactSkin = 0.005f;

// y goes through uint32_t first, or a negative y would extend its sign over the half that holds x.
// For example, (1, -1) gives 0x00000001FFFFFFFF.
uint64_t BucketKey(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

// Shared edges count here, so a point or a rectangle of zero size can still find its colliders;
// the exact shape tests decide afterwards.
bool Touches(const Rect& a, const Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

Rect Union(const Rect& a, const Rect& b) {
  float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

// The buckets a rectangle covers, or nothing when it is too large or not finite.
bool BucketRange(const Rect& r, int& x0, int& y0, int& x1, int& y1) {
  // Floor, not truncation, keeps the buckets even across zero: -0.5 falls in bucket -1, where
  // truncation would put it in bucket 0 with +0.5.
  float fx0 = std::floor(r.xMin() / kBucketSize), fy0 = std::floor(r.yMin() / kBucketSize);
  float fx1 = std::floor(r.xMax() / kBucketSize), fy1 = std::floor(r.yMax() / kBucketSize);
  for (float f : {fx0, fy0, fx1, fy1}) {
    // Must come before the conversions below, as converting a float that int cannot hold is
    // undefined.
    if (!(std::fabs(f) < kMaxBucketCoordinate)) return false;  // also false for NaN
  }
  x0 = int(fx0), y0 = int(fy0), x1 = int(fx1), y1 = int(fy1);
  return true;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() {
  Transform::SetChangeObserver(this);
  stepHook_ = Engine::current().AddFrameHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
  Transform::SetChangeObserver(nullptr);
  // The engine may have stopped before the world is destroyed, and then there is no hook to take
  // back.
  if (Engine::running()) Engine::current().RemoveFrameHook(stepHook_);
}

void PhysicsWorld2D::Add(Collider2D& collider) {
  // A slot of -1 means not registered, so adding twice does nothing and the watcher count stays
  // balanced with Remove.
  if (collider.slot_ >= 0) return;
  uint32_t slot;
  // Freed slots are reused and the others never move, so slot numbers held in buckets and in
  // colliders stay valid.
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = uint32_t(entries_.size());
    entries_.emplace_back();
  }
  entries_[slot] = Entry{};
  entries_[slot].collider = &collider;
  collider.slot_ = int(slot);
  // No shape is computed here; the slot waits in the queue for the next Sync.
  stale_.push_back(slot);
  collider.transform().AddWatcher();
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
  if (collider.slot_ < 0) return;
  uint32_t slot = uint32_t(collider.slot_);
  // Must run before the entry is reset, because it reads the old cells to know which buckets hold
  // the slot. The slot may stay in the stale queue, where Sync passes over it.
  Unbucket(entries_[slot], slot);
  entries_[slot] = Entry{};
  freeSlots_.push_back(slot);
  collider.slot_ = -1;
  collider.transform().RemoveWatcher();
  // The content bounds only grow while colliders remain, so this is where they start afresh.
  if (colliderCount() == 0) {
    contentBounds_ = {};
    hasContent_ = false;
  }
}

// The collider must be registered. The flag keeps a collider that moves many times between
// searches from being queued again each time.
void PhysicsWorld2D::MarkStale(Collider2D& collider) {
  Entry& entry = entries_[size_t(collider.slot_)];
  if (entry.stale) return;
  entry.stale = true;
  stale_.push_back(uint32_t(collider.slot_));
}

void PhysicsWorld2D::OnWatchedTransformChanged(Transform& changed) {
  for (const auto& component : changed.gameObject().components()) {
    auto* collider = dynamic_cast<Collider2D*>(component.get());
    if (collider && collider->slot_ >= 0) MarkStale(*collider);
  }
}

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
  auto same = [&body](const Body& b) { return b.body == &body; };
  if (std::none_of(bodies_.begin(), bodies_.end(), same)) bodies_.push_back({&body, {}, {}});
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
  // The body's record of touches and triggers goes with it, so if it is added again, contacts
  // still in place are reported as new.
  std::erase_if(bodies_, [&body](const Body& b) { return b.body == &body; });
}

// Refreshes just this collider, leaving its slot queued; Sync then finds the flag cleared and
// skips it. The result refers to the stored shape, which the next refresh overwrites, so callers
// that move the body take a copy.
const ConvexShape2D& PhysicsWorld2D::ShapeOf(const Collider2D& collider) {
  uint32_t slot = uint32_t(collider.slot_);
  Entry& entry = entries_[slot];
  if (entry.stale) Refresh(entry, slot);
  return entry.shape;
}

void PhysicsWorld2D::Sync() {
  for (uint32_t slot : stale_) {
    Entry& entry = entries_[slot];
    // A slot can be queued after its collider was removed, or twice once it is reused; the null
    // check and the flag cover both.
    if (entry.collider && entry.stale) Refresh(entry, slot);
  }
  stale_.clear();
}

void PhysicsWorld2D::Refresh(Entry& entry, uint32_t slot) {
  entry.stale = false;
  entry.shape = entry.collider->ComputeWorldShape();
  entry.bounds = entry.shape.Bounds();
  CellRange cells;
  // The count is taken in 64 bits and only if the range is valid. A box from 0 to 20 on both axes
  // covers buckets 0 to 10, so 11 x 11 = 121 is above 64 and it counts as oversized.
  bool fits = BucketRange(entry.bounds, cells.x0, cells.y0, cells.x1, cells.y1) &&
              int64_t(cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1) <= kMaxBucketsPerCollider;
  if (!fits) cells = {};
  // The second test is true when the collider changes between the grid and the oversized list. A
  // collider that moves within the same buckets skips the relisting.
  if (cells != entry.cells || fits == entry.oversized) {
    // The old cells and flag must still be in the entry here, as they say where the slot is listed
    // now.
    Unbucket(entry, slot);
    entry.cells = cells;
    entry.oversized = !fits;
    Bucket(entry, slot);
  }
  // The union keeps places that colliders have left, so the bounds may be larger than the present
  // content but need no rescan.
  contentBounds_ = hasContent_ ? Union(contentBounds_, entry.bounds) : entry.bounds;
  hasContent_ = true;
}

template <class Visit>
void PhysicsWorld2D::ForEachBucket(const CellRange& cells, Visit visit) {
  for (int x = cells.x0; x <= cells.x1; ++x) {
    for (int y = cells.y0; y <= cells.y1; ++y) visit(BucketKey(x, y));
  }
}

// Removal puts the last slot in the gap instead of shifting the list, so bucket order means
// nothing.
void PhysicsWorld2D::Unbucket(const Entry& entry, uint32_t slot) {
  auto drop = [slot](std::vector<uint32_t>& list) {
    auto it = std::find(list.begin(), list.end(), slot);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  };
  if (entry.oversized) {
    drop(oversized_);
    return;
  }
  ForEachBucket(entry.cells, [&](uint64_t key) {
    auto it = buckets_.find(key);
    if (it == buckets_.end()) return;
    drop(it->second);
    // Empty buckets are erased, or colliders travelling far would leave a trail of them in the
    // map.
    if (it->second.empty()) buckets_.erase(it);
  });
}

void PhysicsWorld2D::Bucket(Entry& entry, uint32_t slot) {
  if (entry.oversized) {
    oversized_.push_back(slot);
    return;
  }
  ForEachBucket(entry.cells, [&](uint64_t key) { buckets_[key].push_back(slot); });
}

// A collider can be listed in several buckets; the stamp lets each search take it once.
void PhysicsWorld2D::Consider(uint32_t slot, const Rect& area, int layerMask) {
  Entry& entry = entries_[slot];
  if (!entry.collider || entry.visit == visitStamp_) return;
  entry.visit = visitStamp_;
  // The mask with 31 keeps the shift within an int's width; layer 3 tests bit value 8.
  if (!(layerMask & (1 << (entry.collider->gameObject().layer & 31)))) return;
  // The candidate points at the stored shape, so it follows later refreshes of that entry.
  if (Touches(entry.bounds, area)) candidates_.push_back({entry.collider, &entry.shape});
}

// Returns the world's own buffer, which the next call clears; the caller must finish with it
// first.
const std::vector<PhysicsWorld2D::Indexed>& PhysicsWorld2D::Candidates(const Rect& area, int layerMask) {
  Sync();
  candidates_.clear();
  if (++visitStamp_ == 0) {  // the stamp wrapped: forget old visits
    for (Entry& e : entries_) e.visit = 0;
    visitStamp_ = 1;
  }
  int x0, y0, x1, y1;
  // Visiting more buckets than there are colliders would cost more than scanning the slots. An
  // area from 0 to 10 on both axes covers 6 x 6 = 36 buckets, so with 20 colliders the slots are
  // scanned. That scan includes the oversized ones, hence the early return.
  bool narrow = BucketRange(area, x0, y0, x1, y1) &&
                int64_t(x1 - x0 + 1) * (y1 - y0 + 1) <= int64_t(colliderCount());
  if (!narrow) {
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) Consider(slot, area, layerMask);
    return candidates_;
  }
  ForEachBucket({x0, y0, x1, y1}, [&](uint64_t key) {
    auto it = buckets_.find(key);
    if (it == buckets_.end()) return;
    for (uint32_t slot : it->second) Consider(slot, area, layerMask);
  });
  for (uint32_t slot : oversized_) Consider(slot, area, layerMask);
  return candidates_;
}

void PhysicsWorld2D::Step(float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) Move(bodies_[i], dt);
  // Callbacks come last: they may move, make or destroy anything.
  std::vector<Began> began;
  // The queues are swapped out first, so anything queued while handlers run cannot disturb the
  // list being walked.
  began.swap(began_);
  for (const Began& b : began) TellBegan(b);
  std::vector<Touch> entered;
  entered.swap(entered_);
  for (const Touch& entry : entered) {
    // An earlier callback may have destroyed either collider, which empties its Ref.
    if (!entry.mine || !entry.other) continue;
    Collider2D& mine = *entry.mine;
    // The trigger's object hears of it and is given the collider that entered.
    NotifyHandlers<TriggerHandler2D>(entry.other->gameObject(), [&](TriggerHandler2D& h) { h.OnTriggerEnter2D(mine); });
  }
}

// Velocity is updated before position, so gravity already acts on this step's travel. Kinematic
// bodies follow their velocity without gravity, drag or contacts, as their `own` list stays empty.
void PhysicsWorld2D::Move(Body& state, float dt) {
  Rigidbody2D& body = *state.body;
  if (body.bodyType == RigidbodyType2D::Static) return;
  Transform& t = body.transform();
  if (body.bodyType == RigidbodyType2D::Dynamic) {
    body.velocity += gravity * (body.gravityScale * dt);
    // Dividing, rather than subtracting a share, keeps the factor above zero for any drag of zero
    // or more, so drag cannot reverse the motion: drag 50 at 0.02 s halves the speed.
    body.velocity *= 1.0f / (1.0f + body.drag * dt);
    body.angularVelocity *= 1.0f / (1.0f + body.angularDrag * dt);
  }
  if (body.angularVelocity != 0) t.Rotate(body.angularVelocity * dt);
  std::vector<Collider2D*> own;
  if (body.bodyType == RigidbodyType2D::Dynamic) {
    for (Collider2D* c : body.gameObject().GetComponentsInChildren<Collider2D>()) {
      // Colliders in child objects count only if this body is the one they are attached to.
      if (c->slot_ >= 0 && !c->isTrigger && c->attachedRigidbody() == &body) own.push_back(c);
    }
  }
  Vector2 travel = body.velocity * dt;
  // At speed 30 and 0.02 s the travel is 0.6, so ceil(2.4) = 3 strides of 0.2. A body at rest
  // still gets one, so it is pushed out of anything that has moved into it. The travel is fixed
  // here; a velocity changed by a contact counts from the next step.
  int steps = own.empty() ? 1 : std::clamp(int(std::ceil(travel.magnitude() / kMaxTravelPerCheck)), 1, kMaxSubsteps);
  std::vector<Contact> found;
  for (int s = 0; s < steps; ++s) {
    if (travel != Vector2::zero()) t.SetPosition(t.position() + Vector3(travel / float(steps)));
    if (!own.empty()) ResolveContacts(body, own, found);
  }
  // Runs even without colliders of its own while old touches remain, so that they can be dropped.
  if (!own.empty() || !state.touching.empty()) UpdateTouching(state, found);
  if (!own.empty() || !state.inTriggers.empty()) UpdateTriggers(state, own);
}

// Looks only at where the body ends the step. Pairs absent from the previous list are queued as
// entered, and the new list then replaces the old.
void PhysicsWorld2D::UpdateTriggers(Body& state, const std::vector<Collider2D*>& own) {
  std::vector<Touch> now;
  for (Collider2D* mine : own) {
    const ConvexShape2D shape = ShapeOf(*mine);
    for (const Indexed& other : Candidates(shape.Bounds(), ~0)) {
      if (!other.collider->isTrigger || other.collider->attachedRigidbody() == state.body) continue;
      if (!Overlaps(shape, *other.shape)) continue;
      now.push_back({mine, other.collider});
    }
  }
  for (const Touch& t : now) {
    const bool was = std::any_of(state.inTriggers.begin(), state.inTriggers.end(),
                                 [&](const Touch& old) { return old.mine == t.mine && old.other == t.other; });
    if (!was) entered_.push_back(t);
  }
  state.inTriggers = std::move(now);
}

// Pushes the body out one contact at a time, moving its transform and correcting its velocity at
// once, and adds every contact met to `found`, repeats included.
void PhysicsWorld2D::ResolveContacts(Rigidbody2D& body, const std::vector<Collider2D*>& own,
                                     std::vector<Contact>& found) {
  Transform& t = body.transform();
  for (int pass = 0; pass < kContactPasses; ++pass) {
    bool pushed = false;
    for (Collider2D* mine : own) {
      ConvexShape2D shape = ShapeOf(*mine);
      for (const Indexed& other : Candidates(shape.Bounds(), ~0)) {
        if (other.collider == mine || other.collider->isTrigger) continue;
        Rigidbody2D* otherBody = other.collider->attachedRigidbody();
        // Two dynamic bodies do not push each other; a body is stopped by colliders that have no
        // body or a static or kinematic one.
        if (otherBody == &body || (otherBody && otherBody->bodyType == RigidbodyType2D::Dynamic)) continue;
        auto contact = Penetration(shape, *other.shape);
        if (!contact) continue;
        // The normal points towards this body, so the farthest point against it is the one deepest
        // in the other collider. It is taken before the push.
        found.push_back({mine, other.collider, {SupportPoint(shape, -contact->normal), contact->normal}});
        t.SetPosition(t.position() + Vector3(contact->normal * contact->depth));
        // Negative when the body moves into the surface; one already moving away keeps its
        // velocity.
        const float into = Vector2::Dot(body.velocity, contact->normal);
        if (into < 0) {
          float turned = 1;  // the speed into the surface is taken away, and the bounce turned back
          if (-into >= kBounceThreshold)
            turned += std::max(mine->material().bounciness, other.collider->material().bounciness);
          // Only the part along the normal changes, so sliding goes on. Falling at 5 onto a floor
          // with bounciness 0.5, `into` is -5 and `turned` 1.5, so -5 + 7.5 leaves 2.5 upwards. At
          // 0.5, under the threshold, the speed becomes 0.
          body.velocity -= contact->normal * (into * turned);
        }
        // The remaining candidates must be tested from the pushed position. ShapeOf does not
        // refill the candidate buffer, so the loop over it can go on.
        shape = ShapeOf(*mine);
        pushed = true;
      }
    }
    if (!pushed) break;
  }
}

// Passes and strides may record a pair several times; the first contact is kept and supplies the
// reported point.
void PhysicsWorld2D::UpdateTouching(Body& state, const std::vector<Contact>& found) {
  auto same = [](const Touch& t, const Collider2D* mine, const Collider2D* other) {
    return t.mine.get() == mine && t.other.get() == other;
  };
  std::vector<Touch> now;
  for (const Contact& c : found) {
    bool listed = std::any_of(now.begin(), now.end(), [&](const Touch& t) { return same(t, c.mine, c.other); });
    if (listed) continue;
    now.push_back({c.mine, c.other});
    bool wasTouching = std::any_of(state.touching.begin(), state.touching.end(),
                                   [&](const Touch& t) { return same(t, c.mine, c.other); });
    if (!wasTouching) began_.push_back({c.mine, c.other, c.point});
  }
  // A pair that was not pushed apart this step still touches while it stays within a hair
  // (a body resting without gravity, or sliding along a wall).
  for (const Touch& t : state.touching) {
    // ShapeOf needs a registered collider, so pairs with a destroyed or removed one are dropped
    // here.
    if (!t.mine || !t.other || t.mine->slot_ < 0 || t.other->slot_ < 0) continue;
    if (std::any_of(now.begin(), now.end(), [&](const Touch& n) { return same(n, t.mine, t.other); })) continue;
    ConvexShape2D near = ShapeOf(*t.mine);
    // Widens a copy, leaving the stored shape as it is.
    near.radius += kContactSkin;
    if (Overlaps(near, ShapeOf(*t.other))) now.push_back(t);
  }
  state.touching = std::move(now);
}

void PhysicsWorld2D::TellBegan(const Began& began) {
  // Each side hears of it on its collider's object, and on its body's object when that
  // differs. Anything may be destroyed by a callback, so every call checks again.
  auto tellSide = [](const Ref<Collider2D>& self, const Ref<Collider2D>& other, ContactPoint2D point) {
    if (!self || !other) return;
    Ref<GameObject> own = &self->gameObject();
    Rigidbody2D* ownBody = self->attachedRigidbody();
    // Left null when the body sits on the collider's own object, so its handlers are not called
    // twice.
    Ref<GameObject> bodyObject = ownBody && &ownBody->gameObject() != own.get() ? &ownBody->gameObject() : nullptr;
    for (const Ref<GameObject>& listener : {own, bodyObject}) {
      if (!listener || !self || !other) continue;
      Collision2D collision{other, self, other->attachedRigidbody(), {point}};
      NotifyHandlers<CollisionHandler2D>(*listener, [&](CollisionHandler2D& h) { h.OnCollisionEnter2D(collision); });
    }
  };
  tellSide(began.mine, began.other, began.point);
  // The normal is reversed so that each side gets one pointing towards itself.
  tellSide(began.other, began.mine, {began.point.point, -began.point.normal});
}

}  // namespace engine
