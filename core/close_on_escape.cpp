/*
 * Polls every frame and fires the close event once per press of Escape.
 */
#include "core/close_on_escape.h"

#include "platform/input/input_system.h"

void CloseOnEscape::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClose.Invoke();
}
