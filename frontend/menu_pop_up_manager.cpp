// MenuPopUpManager: its pop-ups.
#include "frontend/menu_pop_up_manager.h"

#include "frontend/floating_pop_up.h"
#include "platform/core/game_object.h"

// Takes the cursor's place on the canvas and hands it on with speed 1 to the fuller overload,
// which shows nothing when no prefab is set.
void MenuPopUpManager::CreatePopUp(std::string_view text) {
  const engine::Vector2 at = floating_pop_up::CursorOnCanvas();
  CreatePopUp(text, at.x, at.y, 1);
}

void MenuPopUpManager::CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y, float speed) {
  if (popUpPrefab) floating_pop_up::Create(*popUpPrefab, text, localPoint_x, localPoint_y, speed);
}
