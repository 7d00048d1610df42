#pragma once
// A finger on the screen, as the input system reports it for the current frame.
#include "platform/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;        // screen pixels, origin at the bottom left
  Vector2 deltaPosition;   // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
  bool fromMouse = false;  // the desktop's mouse standing in for a finger
};

}  // namespace engine
