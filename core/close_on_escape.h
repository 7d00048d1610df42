#pragma once
// CloseOnEscape: fires its authored close event when the Escape key goes down.
#include "platform/core/component.h"
#include "platform/ui/ui_event.h"

class CloseOnEscape : public engine::Cloneable<CloseOnEscape> {
 public:
  engine::UiEvent<> OnClose;

 protected:
  void Update() override;
};
