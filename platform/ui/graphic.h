#pragma once
// Something a canvas shows: a rectangle with a colour that pointer rays can hit. Images and
// texts derive from it. A graphic belongs to its nearest canvas while it is enabled.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/canvas.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  /// Whether pointer rays stop at this graphic.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  Canvas* canvas() const { return canvas_.get(); }

  /// Whether a ray at this world point hits the graphic (its rectangle, then its own shape).
  virtual bool Raycast(Vector2 worldPoint) const;
  /// The colour it draws with: its colour, the selectable tint and the canvas groups' alpha.
  Color drawColor() const;
  /// The tint a selectable puts on its target graphic (normal, highlighted, pressed...).
  Color tint = Color::white();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  void Register();
  void Unregister();
  Ref<Canvas> canvas_;
};

/// A clipping rectangle: graphics below it show and take rays only inside it (scroll views'
/// viewports use one).
class RectMask2D : public Cloneable<RectMask2D> {
 public:
  /// Whether every enabled mask above `object` contains the world point.
  static bool AllowsPoint(const GameObject& object, Vector2 worldPoint);
};

}  // namespace engine
