#pragma once
// FadeOnDistance: a town mark (a townsperson's exclamation mark) that fades a quarter and shrinks
// a little as the hero's town avatar walks away from it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class SpriteRenderer;
}
class Overworld_NPC;

class FadeOnDistance : public engine::Cloneable<FadeOnDistance> {
 public:
  float closeEnough = 6.5f;
  float distanceToFadeAt = 12;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The townsperson whose exclamation colour the mark takes; none keeps the sprite's own.
  engine::Ref<Overworld_NPC> npc;
  engine::Vector2 defaultSize{0.4f, 0.93f};

  struct Look {
    float alpha;
    engine::Vector2 size;
  };
  /// At `distance` from the avatar: the share of `alpha` kept and the drawn size.
  [[nodiscard]] static Look At(float distance, float closeEnough, float distanceToFadeAt, float alpha, engine::Vector2 defaultSize);

 protected:
  void Awake() override;
  void Update() override;
};
