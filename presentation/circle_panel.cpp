/*
 * Scales the turn by frame time, so at speed 20 a full circle takes 18 seconds.
 */
#include "presentation/circle_panel.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

void CirclePanel::Update() {
  if (imgLoading) imgLoading->gameObject().transform().Rotate(-loadingSpeed * engine::Time::deltaTime());
}
