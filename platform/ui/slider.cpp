// Slider values, pointer input and visuals.
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace engine {

// Holds a value between two bounds and mirrors it in the anchors of a fill and a handle. Pointer
// input becomes a fraction of the area and then a value, while moves add or subtract a step; both
// end in Set, which clamps, rounds, redraws and notifies listeners of a change. Changing the range
// passes the current value through Set again.
void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(min_, max_, value_); }

void Slider::Set(float v, bool notify) {
  // The bounds may be given in either order, so they are sorted for the clamp.
  v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers) v = std::round(v);
  if (v == value_) {
    // The same value can still need redrawing after a range change: 5 moves from 0.5 to 0.25 of
    // the way when 0..10 becomes 0..20.
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  auto anchors = [&](RectTransform& r, float lo, float hi) {
    // Starts from the current anchors so that those across the axis stay as they are.
    Vector2 min = r.anchorMin(), max = r.anchorMax();
    (a == 0 ? min.x : min.y) = lo;
    (a == 0 ? max.x : max.y) = hi;
    r.SetAnchors(min, max);
  };
  if (RectTransform* fill = fillRect.get()) {
    if (reversed()) {
      // A reversed fill grows from the far end: at 0.25 it covers 0.75 to 1, and the handle sits
      // at 0.75.
      anchors(*fill, 1 - n, 1);
    } else {
      anchors(*fill, 0, n);
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    float at = reversed() ? 1 - n : n;
    anchors(*handle, at, at);
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  // Measures in the rectangle the handle moves in, else the fill's parent, else the slider's own.
  RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : GetComponent<RectTransform>();
  Canvas* canvas = targetGraphic ? targetGraphic->canvas() : GetComponentInParent<Canvas>();
  if (!area || !canvas) return;
  Vector2 world = canvas->ScreenToWorld(eventData.position);
  Vector3 local = area->transform().InverseTransformPoint({world.x, world.y, 0});
  Rect r = area->rect();
  float t = axis() == 0 ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x) : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base runs first, so selection and the pressed state are handled before the value changes.
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnMove(AxisEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return Selectable::OnMove(eventData);
  MoveDirection d = eventData.moveDir;
  bool along = axis() == 0 ? (d == MoveDirection::Left || d == MoveDirection::Right) : (d == MoveDirection::Up || d == MoveDirection::Down);
  if (!along || navigation.mode == NavigationMode::Explicit) return Selectable::OnMove(eventData);
  // Without whole numbers a move covers a tenth of the range: 0.5 for 0..5.
  float step = wholeNumbers ? 1.0f : (max_ - min_) * 0.1f;
  bool increase = d == MoveDirection::Right || d == MoveDirection::Up;
  if (reversed()) increase = !increase;
  SetValue(value_ + (increase ? step : -step));
}

}  // namespace engine
