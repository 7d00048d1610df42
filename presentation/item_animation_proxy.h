#pragma once
// ItemAnimationProxy: a flying copy of an item's sprite that shows something travelling (a pet
// summoned or recalled, a carving drawn or put back): it flies from a start point to a target,
// scaling and turning half a turn on the way, and removes itself on arrival.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}

class ItemAnimationProxy : public engine::Cloneable<ItemAnimationProxy> {
 public:
  /// Depth of a flight to a fixed point, and of one to a moving point before its offset.
  static constexpr float kFixedFlightZ = -4;
  static constexpr float kMovingFlightZ = -2;

  /// Every live proxy.
  static std::vector<ItemAnimationProxy*> proxies;

  bool rotate = true;
  /// Seconds of flight.
  float time = 0.8f;
  bool isFlying = false;
  engine::Vector3 startScale = engine::Vector3::one();
  engine::Vector3 endScale = engine::Vector3::zero();
  /// Degrees about the view axis at the start; a turning proxy ends half a turn further.
  float startRotation = 0;
  /// The item's transform the sprite was copied from.
  engine::Ref<engine::Transform> parentItem;

  ~ItemAnimationProxy() override;

  /// The first live proxy copied from `parent`, or null.
  [[nodiscard]] static ItemAnimationProxy* GetProxy(const engine::Transform* parent);
  void ChangeSettings(engine::Vector3 start, engine::Vector3 end, float rotation, float flightTime);
  /// Shows the renderer's sprite, colour and sorting order, and shapes the particles like it.
  void CopySprite(const engine::SpriteRenderer* spriteRenderer);
  /// Flies from (start x, start y) to where the destination stands now; nothing while flying.
  void FlyTo(engine::Vector2 start, engine::Transform* destination);
  /// Flies to the destination plus the offset as it moves; ends early, removed, when the
  /// destination is gone. Nothing while flying.
  void FlyTo(engine::Vector2 start, engine::Transform* destination, engine::Vector3 offset);
  /// Stops the flight where it is.
  void Reset();

 protected:
  void Awake() override { proxies.push_back(this); }

 private:
  engine::Coroutine Fly(engine::Vector3 from, engine::Ref<engine::Transform> destination, bool moving, engine::Vector3 offset);
  void Launch(engine::Vector2 start, engine::Transform* destination, bool moving, engine::Vector3 offset);
  engine::CoroutineHandle flight_;
};
