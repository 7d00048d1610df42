#pragma once
// The title's falling items: a spawner drops item sprites as physical bodies through the
// picture, the player grabs one with the pointer and throws it, and a body that has left every
// camera's view goes. The title starts the spawner once the account login has passed.
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"
#include "presentation/event_manager.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class TargetJoint2D;
}  // namespace engine

/// Keeps its body on the pointer; the falling items are dragged through the joint beside it.
class MenuDragger : public engine::Cloneable<MenuDragger> {
 public:
  engine::Ref<engine::Rigidbody2D> rigidbody2D;

  [[nodiscard]] engine::TargetJoint2D* joint() const;
  /// Moves to the pointer now. A finger comes down where it was not a frame before, so a grab
  /// takes the dragger there first, lest the body be held by a point far off it.
  void FollowPointer();

 protected:
  void Start() override;
  void Update() override { FollowPointer(); }
};

class MainMenuPhysics : public engine::Cloneable<MainMenuPhysics> {
 public:
  struct Sprites {
    std::vector<engine::SpritePtr> sprites;
    EventManager::EventType eventType = EventManager::EventType::None;
  };

  /// Bodies spawn this wide to the right of the spawner without spawn areas.
  static constexpr int kSpawnStrip = 24;
  /// The capsule's size against the sprite's.
  static constexpr float kColliderScale = 0.65f;
  static constexpr float kMaxSpin = 200;

  std::vector<Sprites> spritesByEvent;
  /// The position in the discovered items' list of the next body.
  static inline int num = 0;
  bool drawSpritesFromDiscovered = false;
  engine::Ref<engine::GameObject> physicsPrefab;
  float timeToSpawn = 0.5f;
  std::vector<engine::SpritePtr> sprites;
  bool started = false;
  float time = 0;
  engine::Ref<engine::Transform> leftSpawnArea;
  engine::Ref<engine::Transform> rightSpawnArea;

  /// Drops one body.
  void Spawn();

 protected:
  /// A spawner placed bare takes the title's look from content.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::SpritePtr NextSprite();
};

/// One falling item: grabbed by a press, released when the pointer's button is let go (after its
/// first second), gone once no camera shows it.
class MenuPhysicsObjects : public engine::Cloneable<MenuPhysicsObjects>, public engine::ColliderPointerHandler {
 public:
  static constexpr float kHeldMass = 30;
  static constexpr float kHeldAngularDrag = 1;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Rigidbody2D> rigidbody2D;
  /// Seconds it only counts down before it may be released or leave.
  float time = 1;
  /// Kept with the template; nothing reads it.
  float speed = 100;
  bool isDragging = false;
  engine::Ref<MenuDragger> menuDragger;

  void OnColliderPressed() override;

 protected:
  void Start() override;
  void Update() override;
};
