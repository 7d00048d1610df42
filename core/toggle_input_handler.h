#pragma once
// ToggleInputHandler: an InputHandler that only shows its icon and holds its key while
// enabled; it never reacts to keys and never hides under modal windows.
#include "core/input_handler.h"

class ToggleInputHandler : public engine::Cloneable<ToggleInputHandler, InputHandler> {
 protected:
  void Start() override {}
  void Update() override {}
};
