/*
 * Polls the shared cursor each frame and switches the child objects only when its control style or
 * fakeController has changed since the last pass.
 */
#include "presentation/top_buttons.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void TopButtons::Start() {
  if (const DigitalCursor* cursor = DigitalCursor::main) {
    lastOne = cursor->controlStyle;
    lastFakeController = cursor->fakeController;
  }
}

void TopButtons::Update() {
  const DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor) return;
  // first forces one pass even though Start has already copied the current state; it stays set
  // until a cursor exists.
  if (!first && cursor->controlStyle == lastOne && cursor->fakeController == lastFakeController) return;
  first = false;
  const bool pad = cursor->controlStyle == DigitalCursor::ControlStyle::controller && !cursor->fakeController;
  const bool pointer = cursor->controlStyle == DigitalCursor::ControlStyle::cursor || cursor->fakeController;
  // Any other control style leaves the children as they are.
  for (engine::Transform* child : transform().children()) {
    if (pad) child->gameObject().SetActive(false);
    else if (pointer) child->gameObject().SetActive(true);
  }
  lastOne = cursor->controlStyle;
  lastFakeController = cursor->fakeController;
}
