/*
 * Polls for pop-ups each frame to mute or restore the handler, spending the first clear frame on
 * looking it up if the reference is empty.
 */
#include "core/hide_input_handler_on_single_ui.h"

#include "core/input_handler.h"
#include "core/single_ui.h"

void HideInputHandlerOnSingleUI::Update() {
  if (SingleUI::IsViewingPopUp()) {
    findInputHandler = true;
    if (inputHandler) inputHandler->SetEnabled(false);
    return;
  }
  if (findInputHandler) {
    if (!inputHandler) inputHandler = GetComponent<InputHandler>();
    findInputHandler = false;
    return;
  }
  if (inputHandler) inputHandler->SetEnabled(true);
}
