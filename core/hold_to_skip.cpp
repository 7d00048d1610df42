/*
 * Adds up the time the input stays down and runs `OnClose` when it reaches `necessaryHold`; any
 * frame without input starts over, so short presses do not add up.
 */
#include "core/hold_to_skip.h"

#include <algorithm>

#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/ui/slider.h"

void HoldToSkip::Start() {
  if (skipText) skipText->SetActive(false);
}

void HoldToSkip::Update() {
  DigitalCursor* cursor = DigitalCursor::main;
  bool held = engine::Input::GetMouseButton(0) || (cursor && (cursor->GetInputHold("cancel") || cursor->GetInputHold("pause"))) ||
              engine::Input::GetKey(engine::KeyCode::Space) || engine::Input::GetKey(engine::KeyCode::Return);
  if (!held) {
    if (slider) slider->SetValue(0);
    holdTime = 0;
    return;
  }
  if (skipText) skipText->SetActive(true);
  holdTime += engine::Time::deltaTime();
  // A hold of 0.5 s out of 2 s reads 0.25; overshoot stays at 1.
  if (slider) slider->SetValue(std::clamp(holdTime / necessaryHold, 0.0f, 1.0f));
  if (holdTime >= necessaryHold) OnClose.Invoke();
}
