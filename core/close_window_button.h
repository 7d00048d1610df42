#pragma once
// CloseWindowButton: a button of a window (a message box, a tutorial) that closes the window it
// belongs to; the window is destroyed once it has closed.
#include "platform/core/component.h"

class CloseWindowButton : public engine::Cloneable<CloseWindowButton> {
 protected:
  void Awake() override;
};
