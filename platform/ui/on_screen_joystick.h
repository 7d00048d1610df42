#pragma once
// The on-screen movement stick for touch play: a press inside its area takes hold, and the
// thumb follows that finger (or the mouse) within `movementRange` pixels of the centre until it
// lets go, when the thumb springs back. The thumb's anchored position is the deflection.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

namespace engine {

class RectTransform;

class OnScreenJoystick : public Cloneable<OnScreenJoystick>,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler,
                         public IInitializePotentialDragHandler {
 public:
  Ref<RectTransform> thumb;
  float movementRange = 50;

  /// The deflection, each axis -1..1.
  Vector2 value() const;
  bool isDragging() const { return dragging_; }
  bool isVisible() const { return gameObject().activeSelf(); }
  /// Shows or hides the joystick; a hidden one lets go of its finger.
  void SetVisible(bool visible);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

 protected:
  void OnDisable() override;

 private:
  void Follow(const PointerEventData& eventData);
  void Release();
  bool dragging_ = false;
  int pointerId_ = 0;
};

}  // namespace engine
