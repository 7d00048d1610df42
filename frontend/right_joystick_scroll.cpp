// RightJoystickScroll: the stick's deflection moves the scroll view's content.
#include "frontend/right_joystick_scroll.h"

#include <cmath>

#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

// Finds the scroll view, its rectangle and its content once, then shifts the content each frame by
// the stick's deflection. A missing piece, or a cursor not driven by a pad, leaves the content
// where it is.
void RightJoystickScroll::Start() {
  scrollRect = GetComponent<engine::ScrollRect>();
  scrollRectTransform = GetComponent<engine::RectTransform>();
  if (scrollRect) contentSlider = scrollRect->content;
}

float RightJoystickScroll::Scrolled(float offset, float v, float contentLength, float viewLength) {
  const float moved = offset - kSpeed * v;
  // Content 500 long in a view of 300 stops at 200: from offset 190, `v` = -0.5 gives 215, held at
  // 200.
  const float far = contentLength - viewLength;
  if (moved < 0) return 0;
  return moved > far ? far : moved;
}

void RightJoystickScroll::Update() {
  const DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor || cursor->controlStyle != DigitalCursor::ControlStyle::controller || !scrollRect || !contentSlider ||
      !scrollRectTransform) {
    return;
  }
  const float v = cursor->moveFreeVector().y;
  if (std::abs(v) <= kDeadZone) return;
  const engine::Vector2 at = contentSlider->anchoredPosition();
  const engine::Vector2 content = contentSlider->sizeDelta();
  // `sizeDelta` leaves out the scale, so the length is multiplied by it: 400 at scale 1.5 fills
  // 600.
  const engine::Vector3 scale = contentSlider->transform().localScale();
  const engine::Vector2 view = scrollRectTransform->sizeDelta();
  if (scrollRect->vertical) {
    contentSlider->SetAnchoredPosition({0, Scrolled(at.y, v, content.y * scale.y, view.y)});
  } else if (scrollRect->horizontal) {
    contentSlider->SetAnchoredPosition({Scrolled(at.x, v, content.x * scale.x, view.x), 0});
  }
}
