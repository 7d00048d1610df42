#pragma once
// OnControllerSwitchEvent: lets a scene object react when the cursor switches between touch
// and pad control.
#include "platform/core/component.h"
#include "platform/ui/ui_event.h"

class OnControllerSwitchEvent : public engine::Cloneable<OnControllerSwitchEvent> {
 public:
  engine::UiEvent<> onControllerSwitchEvent;

  /// Fires the event of every such component on an active object.
  static void CallAllEvents();
  /// Fires just this component's event (for animation events).
  void CallEvent() { onControllerSwitchEvent.Invoke(); }
};
