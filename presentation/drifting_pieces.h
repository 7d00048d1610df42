#pragma once
// Pieces that drift and disappear: a text that goes once it has left the picture or faded, and
// the rising status notice.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace engine

/// After its first `delay` seconds, goes once it is above or below the picture or its text has
/// faded away.
class DestroyIfOffScreen : public engine::Cloneable<DestroyIfOffScreen> {
 public:
  static constexpr float kTop = 10, kBottom = -10;
  static constexpr float kFadedAlpha = 0.1f;

  float delay = 0.2f;
  engine::Ref<engine::TextLabel> text;

 protected:
  void Update() override;
};

/// Rises from below while it fades, and goes once it has risen above local y -100.
class StatusClarm : public engine::Cloneable<StatusClarm> {
 public:
  static constexpr float kStartY = -420, kEndY = -100;

  engine::Ref<engine::CanvasGroup> cg;
  engine::Ref<engine::RectTransform> rect;
  float moveSpeed = 600;
  float alphaSpeed = 1;
  engine::Vector3 vec{0, kStartY, 0};

 protected:
  void Update() override;
};
