/*
 * Two per-frame updates that end by destroying their own game object: one tests height and text
 * alpha once its delay has run out, the other raises a notice while lowering its alpha.
 */
#include "presentation/drifting_pieces.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

void DestroyIfOffScreen::Update() {
  if (delay > 0) {
    delay -= engine::Time::deltaTime();
    return;
  }
  const float y = transform().position().y;
  if (y < kBottom || y > kTop || (text && text->color.a < kFadedAlpha)) engine::Destroy(&gameObject());
}

void StatusClarm::Update() {
  if (cg && cg->alpha >= 0) cg->alpha -= alphaSpeed * engine::Time::deltaTime();
  if (!rect) return;
  engine::Transform& moved = rect->transform();
  if (moved.localPosition().y <= kEndY) {
    // `vec.y` carries the height between frames and overwrites the local position, with x and z at
    // 0. With the default speed of 600, the way from -420 to -100 takes about 0.53 s.
    vec.y += moveSpeed * engine::Time::deltaTime();
    moved.SetLocalPosition({0, vec.y, 0});
  } else {
    engine::Destroy(&gameObject());
  }
}
