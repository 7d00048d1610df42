#pragma once
// The engine-wide 2D physics world: every active collider in a spatial index, and the rigid
// bodies it steps on each fixed step. Game code asks it through Physics2D (physics_2d.h).
//
// The index is a hash of 2x2-unit buckets; a collider sits in every bucket its bounds touch
// (very large ones in a short list of their own). A collider's world shape is recomputed only
// when its transform (or an ancestor's) or its settings changed, and only before the next
// query or step needs it, so a frame where nothing moves costs nothing.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/convex_shape_2d.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D final : public Transform::ChangeObserver {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  static PhysicsWorld2D& Get() { return Engine::current().Service<PhysicsWorld2D>(); }

  Vector2 gravity{0, -9.81f};

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void MarkStale(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);

  /// A registered collider's current world shape.
  const ConvexShape2D& ShapeOf(const Collider2D& collider);

  struct Indexed {
    Collider2D* collider;
    const ConvexShape2D* shape;
  };
  /// The colliders on `layerMask` whose bounds touch `area`, each once, in no set order
  /// (callers sort). Valid until the next change to the world.
  const std::vector<Indexed>& Candidates(const Rect& area, int layerMask);
  /// The area holding every collider so far (it only grows while colliders exist).
  const Rect& contentBounds() {
    Sync();
    return contentBounds_;
  }

  /// Moves every body by one step of `dt` seconds, then tells the objects whose colliders
  /// started touching, and the triggers that bodies entered.
  void Step(float dt);

  size_t colliderCount() const { return entries_.size() - freeSlots_.size(); }

 private:
  struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool operator==(const CellRange&) const = default;
  };
  struct Entry {
    Collider2D* collider = nullptr;
    ConvexShape2D shape;
    Rect bounds;
    CellRange cells;
    bool oversized = false;
    bool stale = true;
    uint32_t visit = 0;
  };

  void OnWatchedTransformChanged(Transform& changed) override;
  void Sync();
  void Refresh(Entry& entry, uint32_t slot);
  void Unbucket(const Entry& entry, uint32_t slot);
  void Bucket(Entry& entry, uint32_t slot);
  template <class Visit>
  void ForEachBucket(const CellRange& cells, Visit visit);
  void Consider(uint32_t slot, const Rect& area, int layerMask);
  struct Contact {
    Collider2D* mine;
    Collider2D* other;
    ContactPoint2D point;
  };
  struct Touch {
    Ref<Collider2D> mine, other;
  };
  struct Body {
    Rigidbody2D* body;
    std::vector<Touch> touching;  // pairs in contact after the last step
    std::vector<Touch> inTriggers;  // own colliders overlapping trigger colliders (other)
  };
  struct Began {
    Ref<Collider2D> mine, other;
    ContactPoint2D point;
  };
  void Move(Body& body, float dt);
  void ResolveContacts(Rigidbody2D& body, const std::vector<Collider2D*>& own, std::vector<Contact>& found);
  void UpdateTouching(Body& body, const std::vector<Contact>& found);
  void TellBegan(const Began& began);
  void UpdateTriggers(Body& body, const std::vector<Collider2D*>& own);

  std::vector<Entry> entries_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> stale_;
  std::unordered_map<uint64_t, std::vector<uint32_t>> buckets_;
  std::vector<uint32_t> oversized_;
  Rect contentBounds_;
  bool hasContent_ = false;
  uint32_t visitStamp_ = 0;
  std::vector<Indexed> candidates_;
  std::vector<Body> bodies_;
  std::vector<Began> began_;
  std::vector<Touch> entered_;  // trigger entries of this step, told after the moves
  Engine::HookId stepHook_ = 0;
};

}  // namespace engine
