#pragma once
// CenterDropDownOnButton: bound to the entries of a drop-down list, it scrolls the list so that
// the entry a gamepad selects sits in the middle of the view. Pointer styles scroll by hand.
#include "platform/core/component.h"

class CenterDropDownOnButton : public engine::Cloneable<CenterDropDownOnButton> {
 public:
  void SetSliderMenu(engine::Transform* entry);
};
