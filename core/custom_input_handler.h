#pragma once
// CustomInputHandler: the base of everything the player can point at or press, in the world
// and in the interface. The cursor's dispatch tells the handlers under it that the cursor
// arrived, stays or left, and sends each logical button queued this frame as a press, hold or
// release. `keyName` is always the listener's lower-case name ("confirm", "contextmenu", ...).
// The dispatch passes `overrideKeyName` false; key-bound handlers pass true to make a handler
// act as on its main key whatever the name.
#include <string>
#include <vector>

#include "platform/core/component.h"

class CustomInputHandler : public engine::Component {
 public:
  /// While false the handler hears no presses, is not gathered from interface hits and is
  /// passed over by the cursor's stepping searches; cursor calls through a collider still come.
  bool enabledInterface = true;

  virtual void OnPressStart(const std::string& keyName, bool overrideKeyName) {
    (void)keyName;
    (void)overrideKeyName;
  }
  virtual void OnPressHold(const std::string& keyName) { (void)keyName; }
  virtual void OnPressEnd(const std::string& keyName) { (void)keyName; }
  virtual void OnCursorStart() {}
  virtual void OnCursorHold() {}
  virtual void OnCursorEnd() {}

  void EnableInterface() { enabledInterface = true; }
  void DisableInterface() { enabledInterface = false; }

  /// Every handler in the loaded scenes that still exists.
  [[nodiscard]] static std::vector<CustomInputHandler*> GetAllEnabledInterfaces();
};
