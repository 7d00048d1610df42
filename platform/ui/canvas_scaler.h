#pragma once
// Scales a screen-space canvas so that layouts authored for the reference resolution
// (1280x720) fill any screen: the scale follows the screen's width, its height, or a blend.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class CanvasScaler : public Cloneable<CanvasScaler> {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280, 720};
  /// 0 follows the width, 1 the height (blended logarithmically between).
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1;  // for ConstantPixelSize

  /// The scale factor for a screen of this size.
  float ScaleFor(Vector2Int screen) const;
  /// Applies the scale to the canvas beside it.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace engine
