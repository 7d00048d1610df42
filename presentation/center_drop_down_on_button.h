#pragma once
// CenterDropDownOnButton: on each entry of a drop-down list, it scrolls the list so that the
// entry a gamepad selects sits in the middle of the view. Pointer styles scroll by hand.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

class CenterDropDownOnButton : public engine::Cloneable<CenterDropDownOnButton>, public engine::ISelectHandler {
 public:
  void SetSliderMenu(engine::Transform* entry);
  /// Its entry was selected.
  void OnSelect(engine::BaseEventData& eventData) override;
};
