#pragma once
// A scroll bar: a handle of `size` (0..1 of the track) at `value` (0..1), dragged by the
// pointer or stepped by moves; a scroll view reads and writes its value.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;

class Scrollbar : public Cloneable<Scrollbar, Selectable>, public IBeginDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  /// 0 for a continuous bar, else the number of positions it snaps to.
  int numberOfSteps = 0;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float s);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float PointerFraction(const PointerEventData& eventData) const;
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0, size_ = 0.2f;
  float grabOffset_ = 0;  // where on the handle the drag took hold, as a fraction of the track
};

}  // namespace engine
