#pragma once
// Decorations that live by themselves: sprites drifting across the title and wrapping around,
// a light swaying between two angles, a flower that wobbles when something brushes it.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class Light2D;
class SpriteRenderer;
}  // namespace engine

/// Drifts along `direction`; past x -8 (moving left) or 8 (moving right) it takes a new sprite
/// and jumps 16 back across and 16 up (or down), so the drift never runs dry.
class MainMenuItem : public engine::Cloneable<MainMenuItem> {
 public:
  static constexpr float kWrapX = 8;
  static constexpr float kJump = 16;

  std::vector<engine::SpritePtr> sprites;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Vector3 direction{-1, 0, 0};
  float speed = 3;

 protected:
  void Start() override;
  void Update() override;

 private:
  void NewSprite();
};

/// Sways the light's local rotation between the from and to angles of `flickAmountX` and
/// `flickAmountY` and back, over `time` seconds each way.
class LightFlicker : public engine::Cloneable<LightFlicker> {
 public:
  engine::Ref<engine::Light2D> light2D;
  engine::Vector2 flickAmountX;
  engine::Vector2 flickAmountY;
  float time = 1;
  bool goingUp = true;
  float ct = 0;

 protected:
  void Update() override;
};

/// Plays "wobble" from the start when a collider on the brushing layer enters its trigger.
class FlowerWobble : public engine::Cloneable<FlowerWobble>, public engine::TriggerHandler2D {
 public:
  static constexpr int kBrushingLayer = 8;

  engine::Ref<engine::Animator> animator;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Start() override;
};
