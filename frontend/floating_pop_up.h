#pragma once
// The floating text pop-ups shared by MenuPopUpManager and MessageManager: where the cursor is on
// the UI canvas, and a copy of a pop-up template showing a text at a point of that canvas.
#include <string_view>

#include "platform/core/math.h"

namespace engine {
class GameObject;
}

namespace floating_pop_up {
/// The cursor's point in the local space of the canvas on the object tagged "UI Canvas" (else
/// any canvas of the scene).
[[nodiscard]] engine::Vector2 CursorOnCanvas();
/// A copy of `prefab` under the "UI Canvas" showing `text` at (x, y), its animation at `speed`,
/// in the language's font; none without a canvas.
engine::GameObject* Create(const engine::GameObject& prefab, std::string_view text, float x, float y, float speed);
}  // namespace floating_pop_up
