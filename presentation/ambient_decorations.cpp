/*
 * Updates three self-contained decorations, which share no state: two move by the frame's time,
 * the third waits for a trigger.
 */
#include "presentation/ambient_decorations.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/light_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"

void MainMenuItem::Start() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  NewSprite();
}

void MainMenuItem::NewSprite() {
  if (spriteRenderer && !sprites.empty()) spriteRenderer->sprite = sprites[size_t(engine::Random::Range(0, int(sprites.size())))];
}

void MainMenuItem::Update() {
  transform().Translate(direction * (speed * engine::Time::deltaTime()));
  const engine::Vector3 at = transform().position();
  // The direction's sign is tested with the position, so an item that jumps from -8 to 8 while
  // moving left does not meet the other branch and jump straight back.
  if (direction.x < 0 && at.x <= -kWrapX) {
    NewSprite();
    transform().Translate({kJump, kJump, 0});
  } else if (direction.x > 0 && at.x >= kWrapX) {
    NewSprite();
    transform().Translate({-kJump, -kJump, 0});
  }
}

void LightFlicker::Update() {
  ct += goingUp ? engine::Time::deltaTime() : -engine::Time::deltaTime();
  if (ct > time) {
    ct = time;
    goingUp = false;
  } else if (ct <= 0) {
    ct = 0;
    goingUp = true;
  }
  // A zero `time` would divide by zero, so it holds the from angles. With angles 10 to 30, `time`
  // 2 and `ct` 0.5, `c` is 0.25 and the angle 15.
  const float c = time > 0 ? std::clamp(ct / time, 0.0f, 1.0f) : 0;
  transform().SetLocalEulerAngles({flickAmountX.x + (flickAmountX.y - flickAmountX.x) * c,
                                   flickAmountY.x + (flickAmountY.y - flickAmountY.x) * c, 0});
}

void FlowerWobble::Start() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void FlowerWobble::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().layer != kBrushingLayer || !animator) return;
  // The animator may be switched off between wobbles, so it is enabled before it is told to play.
  if (!animator->enabled()) animator->SetEnabled(true);
  animator->Play("wobble", -1, 0);
}
