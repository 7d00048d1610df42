// The scale factor of a canvas for the screen it covers.
#include "platform/ui/canvas_scaler.h"

#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2Int screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // The logarithms and divisions need positive sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // For a 2560x720 screen, a 1280x720 reference and match 0.5, the logarithms are 1 and 0, their
  // blend 0.5, and the scale 2^0.5, about 1.41.
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Refresh() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace engine
