/*
 * Hooks the button's click on waking; the enclosing window is looked up only when clicked, and
 * without one nothing happens.
 */
#include "core/close_window_button.h"

#include "core/single_ui.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

void CloseWindowButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.AddListener([this] {
    if (auto* window = GetComponentInParent<SingleUI>()) window->CloseAndDestroy();
  });
}
