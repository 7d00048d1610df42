#pragma once
// DigitalCursorInterface: a UI panel driven with the pad through the interface's selection.
// While enabled it is the cursor's panel: the cursor sits on the selected control and the
// left stick and "confirm" hand over to the selection.
//
// Only what the cursor's panel mode needs is here so far: the default control, the nearest
// eligible control to a point, and the panel's per-frame step (still empty).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Selectable;
}

class DigitalCursorInterface : public engine::Cloneable<DigitalCursorInterface> {
 public:
  /// Selected when nothing in the panel is.
  engine::Ref<engine::Selectable> defaultSelectable;

  /// The panel's step while the cursor is locked to it.
  void Interact() {}
  /// The nearest eligible control of the panel to a world point, or null.
  [[nodiscard]] engine::Selectable* GetClosestSelectable(engine::Vector2 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
