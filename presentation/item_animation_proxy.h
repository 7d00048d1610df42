#pragma once
// ItemAnimationProxy: a flying copy of a sprite that shows something travelling (a pet
// summoned or recalled): it flies from a start point to a target, scaling and turning on the
// way, and removes itself on arrival.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}

class ItemAnimationProxy : public engine::Cloneable<ItemAnimationProxy> {
 public:
  float startScale = 1;
  float endScale = 1;
  /// Degrees about the view axis at the start; the proxy turns to none on the way.
  float startingRotation = 0;
  /// Seconds of flight.
  float time = 0.4f;
  /// The sprite copied, whose transform the proxy remembers.
  engine::Ref<engine::Transform> source;

  void ChangeSettings(float start, float end, float rotation, float flightTime);
  /// Shows the source's sprite, colour and sorting order.
  void CopySprite(const engine::SpriteRenderer* spriteSource);
  /// Places the proxy at (start x, start y, 0) and flies it to the destination plus offset,
  /// unless it is flying already.
  void FlyTo(engine::Vector3 start, engine::Transform* destination, engine::Vector3 offset);
  [[nodiscard]] bool flying() const { return flight_.running(); }

 private:
  engine::Coroutine Fly(engine::Vector3 start, engine::Ref<engine::Transform> destination, engine::Vector3 offset);
  engine::CoroutineHandle flight_;
};
