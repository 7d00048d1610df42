#pragma once
// RightJoystickScroll: a scroll view that the pad's free-move stick scrolls while the cursor is
// driven by a pad.
#include "platform/core/component.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class RightJoystickScroll : public engine::Cloneable<RightJoystickScroll> {
 public:
  /// Units the content moves per frame at a full deflection.
  static constexpr float kSpeed = 50;
  /// Deflections up to this much scroll nothing.
  static constexpr float kDeadZone = 0.1f;

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollRectTransform;
  engine::Ref<engine::RectTransform> contentSlider;

  /// The content's new offset along the view for a stick deflection `v`: moved against the
  /// stick, then held at 0 from below and else at how far the content reaches past the view
  /// (a negative bound for content shorter than its view).
  [[nodiscard]] static float Scrolled(float offset, float v, float contentLength, float viewLength);

 protected:
  void Start() override;
  void Update() override;
};
