// Scroll bar values, dragging and visuals.
#include "platform/ui/scrollbar.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace engine {

// Keeps a value and a handle size, both from 0 to 1, and places the handle by setting its anchors
// along the bar's axis. Drags and moves become a new value through Set, which clamps, snaps,
// redraws and then notifies listeners if the value changed. OnDrag relies on the grab offset that
// OnBeginDrag stored.
void Scrollbar::Set(float v, bool notify) {
  v = Mathf::Clamp01(v);
  // Snaps to evenly spaced positions: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
  if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
  if (v == value_) return UpdateVisuals();
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetSize(float s) {
  size_ = Mathf::Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  float v = reversed() ? 1 - value_ : value_;
  // The handle's start travels over the part of the track its size leaves free: value 0.5 with
  // size 0.2 spans 0.4 to 0.6.
  float lo = v * (1 - size_), hi = lo + size_;
  Vector2 min = handle->anchorMin(), max = handle->anchorMax();
  if (axis() == 0) {
    min.x = lo;
    max.x = hi;
  } else {
    min.y = lo;
    max.y = hi;
  }
  handle->SetAnchors(min, max);
}

float Scrollbar::PointerFraction(const PointerEventData& eventData) const {
  RectTransform* track = handleRect ? handleRect->parentRect() : GetComponent<RectTransform>();
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!track || !canvas) return 0;
  Vector2 world = canvas->ScreenToWorld(eventData.position);
  Vector3 local = track->transform().InverseTransformPoint({world.x, world.y, 0});
  Rect r = track->rect();
  float t = axis() == 0 ? (local.x - r.xMin()) / std::max(r.width, 1e-4f) : (local.y - r.yMin()) / std::max(r.height, 1e-4f);
  // Reversed bars measure from the other end, so the fraction grows with the value.
  return reversed() ? 1 - t : t;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  float at = PointerFraction(eventData);
  float lo = value_ * (1 - size_);
  // A press outside the handle takes hold of its middle.
  grabOffset_ = (at >= lo && at <= lo + size_) ? at - lo : size_ / 2;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  // A handle that fills the track cannot travel, and 1 - size_ would be a zero divisor.
  if (!IsInteractable() || size_ >= 1) return;
  float lo = PointerFraction(eventData) - grabOffset_;
  SetValue(lo / (1 - size_));
}

void Scrollbar::OnMove(AxisEventData& eventData) {
  MoveDirection d = eventData.moveDir;
  bool along = axis() == 0 ? (d == MoveDirection::Left || d == MoveDirection::Right) : (d == MoveDirection::Up || d == MoveDirection::Down);
  // Moves across the bar navigate instead of changing the value.
  if (!along || !IsInteractable() || navigation.mode == NavigationMode::Explicit) return Selectable::OnMove(eventData);
  float step = numberOfSteps > 1 ? 1.0f / float(numberOfSteps - 1) : 0.1f;
  bool increase = d == MoveDirection::Right || d == MoveDirection::Up;
  if (reversed()) increase = !increase;
  SetValue(value_ + (increase ? step : -step));
}

}  // namespace engine
