#pragma once
// A 2D light. While any light is enabled, the world's renderers are lit: each pixel of a sprite,
// tile, line or particle is multiplied by the light reaching it, the sum of the global lights'
// colour times intensity (the brightness option drives one) and of the point lights around it
// (full inside the inner radius, fading smoothly to nothing at the outer radius). Canvases and
// world text are not lit. With no light enabled, everything draws unlit.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class Light2DType { Global, Point };

class Light2D : public Cloneable<Light2D> {
 public:
  Light2D() = default;
  Light2D(const Light2D& other);
  ~Light2D() override;

  Light2DType lightType = Light2DType::Point;
  Color color = Color::white();
  float intensity = 1;
  /// World units around the light's position.
  float pointLightInnerRadius = 0;
  float pointLightOuterRadius = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool listed_ = false;
};

}  // namespace engine
