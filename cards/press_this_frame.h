#pragma once
// Where the primary pointer button or a finger went down in this frame, in screen pixels.
// The touch panels open and close their cards on a press, not on a hover.
#include <optional>

#include "platform/input/input_system.h"

namespace cards {

[[nodiscard]] inline std::optional<engine::Vector2> PressThisFrame() {
  const engine::InputSystem& input = engine::Input::system();
  if (input.GetMouseButtonDown(0)) return input.mousePosition();
  for (const engine::Touch& touch : input.touches()) {
    if (touch.phase == engine::TouchPhase::Began) return touch.position;
  }
  return std::nullopt;
}

}  // namespace cards
