#pragma once
// ScrollRectController: scrolls a scroll view with the mouse wheel while the cursor is over it,
// and with the pad keeps the selected entry of a vertical list centred.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollRectController : public engine::Cloneable<ScrollRectController> {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollRectTransform;
  engine::Ref<engine::RectTransform> contentSlider;

  /// Content offset moved per unit of the "Mouse ScrollWheel" axis (0.1 a notch).
  static constexpr float kWheelSpeed = 1000;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ScrollWithWheel(float wheel);
  void CentreOnSelection();
};
