/*
 * After the frame's updates, puts the sprite back to local z 0 and, while a parent canvas group's
 * alpha is below 1, copies that alpha into the sprite's colour.
 */
#include "presentation/match_menu_alpha.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"

void MatchMenuAlpha::LateUpdate() {
  const engine::Vector3 at = transform().localPosition();
  if (at.z != 0) transform().SetLocalPosition({at.x, at.y, 0});
  if (!canvasGroup) canvasGroup = GetComponentInParent<engine::CanvasGroup>();
  if (!canvasGroup || !spriteRenderer || canvasGroup->alpha >= 1) return;
  engine::Color colour = spriteRenderer->color;
  colour.a = canvasGroup->alpha;
  spriteRenderer->color = colour;
}
