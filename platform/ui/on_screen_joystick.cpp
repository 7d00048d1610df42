// The thumb following its finger.
#include "platform/ui/on_screen_joystick.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Turns one finger's movement into a deflection stored only as the thumb's anchored position. A
// press records its pointer id and moves the thumb, drags with that id move it again, and lifting
// that pointer, hiding or disabling puts it back at zero. value() divides that position by the
// range.
Vector2 OnScreenJoystick::value() const {
  if (!thumb || movementRange <= 0) return {};
  return thumb->anchoredPosition() / movementRange;
}

void OnScreenJoystick::SetVisible(bool visible) {
  if (!visible) Release();
  gameObject().SetActive(visible);
}

void OnScreenJoystick::Follow(const PointerEventData& eventData) {
  RectTransform* area = GetComponent<RectTransform>();
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!thumb || !area || !canvas) return;
  Vector2 world = canvas->ScreenToWorld(eventData.position);
  Vector2 local = area->transform().InverseTransformPoint({world.x, world.y, 0});
  // The rectangle is measured from its pivot, so subtracting its centre makes the offset
  // independent of where the pivot sits.
  Vector2 offset = local - area->rect().center();
  // With a range of 50, (30, 40) stays as it is and (60, 80) is cut to (30, 40).
  if (offset.magnitude() > movementRange) offset = offset.normalized() * movementRange;
  thumb->SetAnchoredPosition(offset);
}

void OnScreenJoystick::OnPointerDown(PointerEventData& eventData) {
  if (dragging_) return;  // one finger steers at a time
  dragging_ = true;
  pointerId_ = eventData.pointerId;
  Follow(eventData);
}

void OnScreenJoystick::OnDrag(PointerEventData& eventData) {
  if (dragging_ && eventData.pointerId == pointerId_) Follow(eventData);
}

void OnScreenJoystick::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId == pointerId_) Release();
}

void OnScreenJoystick::Release() {
  dragging_ = false;
  if (thumb) thumb->SetAnchoredPosition({});
}

void OnScreenJoystick::OnDisable() { Release(); }

}  // namespace engine
