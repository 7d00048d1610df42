#pragma once
// EventDoneButton: the done button of an event dialog: a press closes the dialog above it and
// applies the outcome the player chose.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

class EventDoneButton : public engine::Cloneable<EventDoneButton>, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
};
