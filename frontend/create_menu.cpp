// CreateMenu: opens its window.
#include "frontend/create_menu.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "presentation/sound_manager.h"

void CreateMenu::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { CreateMenuCommand(); });
}

// The blip sounds even when there is no template to open. Each press makes a new copy, and a
// button outside any canvas makes it without a parent.
void CreateMenu::CreateMenuCommand() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  if (!menuPrefab) {
    engine::Debug::LogError("The button " + gameObject().name + " has no window to open");
    return;
  }
  auto* canvas = GetComponentInParent<engine::Canvas>();
  engine::Instantiate(*menuPrefab, canvas ? &canvas->transform() : nullptr);
}
