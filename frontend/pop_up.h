#pragma once
// PopUp: a box that must stay inside its canvas. It starts above the screen; `KeepFullyOnScreen`
// moves it back wholly within the canvas.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class PopUp : public engine::Cloneable<PopUp> {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> canvasRect;
  /// The box's own rectangle.
  engine::Ref<engine::RectTransform> rect;
  /// The rectangle that is moved.
  engine::Ref<engine::RectTransform> parentRect;

  void KeepFullyOnScreen();

 protected:
  void Start() override;
};
