#pragma once
// HideInputHandlerOnSingleUI: switches the InputHandler on its object off while any modal
// window is open, so the key goes back to its previous claimant; the handler comes back on the
// second frame after the last window closes.
#include "platform/core/component.h"

class InputHandler;

class HideInputHandlerOnSingleUI : public engine::Cloneable<HideInputHandlerOnSingleUI> {
 public:
  engine::Ref<InputHandler> inputHandler;
  bool findInputHandler = true;

 protected:
  void OnEnable() override { findInputHandler = true; }
  void Update() override;
};
