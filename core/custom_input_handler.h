#pragma once
// CustomInputHandler: the base of everything the player can point at or press. The cursor's
// dispatcher calls the cursor operations on the handlers under the cursor as that set changes,
// and the press operations for each logical action ("confirm", "cancel", ...).
#include <string>

#include "platform/core/component.h"

class CustomInputHandler : public engine::Component {
 public:
  /// Gates every press and cursor call to this handler.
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

  /// Stops all press and cursor calls to the handler.
  void DisableInterface() { enabledInterface = false; }
};
