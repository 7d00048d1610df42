#pragma once
// Where the cursor is, in the space a UI element lives in: screen pixels on an overlay canvas,
// world units on camera and world canvases.
#include "platform/core/math.h"

namespace engine {
class Component;
}

/// The cursor's point for hit tests against `uiElement`; the world origin without a cursor.
engine::Vector2 CursorPointFor(const engine::Component& uiElement);
