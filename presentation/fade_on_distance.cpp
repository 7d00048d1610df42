/*
 * Sets a sprite's alpha and size each frame from its flat distance to the town avatar, ignoring z.
 * `Update` gathers the distance and base colour, and `At` does the arithmetic without touching any
 * state.
 */
#include "presentation/fade_on_distance.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_npc.h"

FadeOnDistance::Look FadeOnDistance::At(float distance, float near, float far, float alpha, engine::Vector2 size) {
  // The share runs from 0 at `near` to 1 at `far` and stays there; `far <= near` gives 0 and
  // avoids a division by zero. With 6.5 and 12, a distance of 9.25 gives 0.5: 0.875 of the alpha
  // and 1.15 times the size.
  const float beyond = distance < near || far <= near ? 0.0f : std::min((distance - near) / (far - near), 1.0f);
  return {(1 - 0.25f * beyond) * alpha, size * (1.2f - 0.1f * beyond)};
}

void FadeOnDistance::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void FadeOnDistance::Update() {
  const Overworld_Dadod* avatar = Overworld_Dadod::main;
  if (!spriteRenderer || !avatar) return;
  const engine::Vector3 from = transform().position(), to = avatar->transform().position();
  const float distance = engine::Vector2{from.x - to.x, from.y - to.y}.magnitude();
  engine::Color colour = npc ? npc->defaultColorForExclamation : spriteRenderer->color;
  // Without a townsperson the base alpha is 1, not the sprite's own, which already holds last
  // frame's result and would fade further with each frame.
  const Look look = At(distance, closeEnough, distanceToFadeAt, npc ? colour.a : 1.0f, defaultSize);
  colour.a = look.alpha;
  spriteRenderer->color = colour;
  spriteRenderer->drawMode = engine::SpriteDrawMode::Sliced;
  spriteRenderer->size = look.size;
}
