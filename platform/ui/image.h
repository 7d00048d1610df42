#pragma once
// A UI picture: a sprite (or a plain colour) filling its rectangle, drawn whole, nine-sliced
// by the sprite's borders, or partly filled (health bars, hold-progress rings).
#include <memory>

#include "platform/ui/graphic.h"

namespace engine {

class Sprite;

class Image : public Cloneable<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// 0..1 of the picture shown when filled.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  /// Where the fill starts: 0 the left or bottom, 1 the right or top. Radial fills are drawn
  /// as vertical ones.
  int fillOrigin = 0;

  /// Simple and filled pictures keep the sprite's proportions: drawn as large as the rectangle
  /// allows, placed in it by its pivot.
  bool preserveAspect = false;
  /// Sliced pictures draw each pixel of the sprite's borders this many rectangle units wide, so
  /// that a small pixel-art frame keeps a visible rim round a large panel.
  float borderScale = 1;

  /// Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
