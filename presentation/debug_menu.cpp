#include "presentation/debug_menu.h"

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "mods/mod_selection.h"
#include "run/item_spawn_menu.h"

void DebugMenu::Update() {
  // A developer's tool: a player's build never opens it, whatever its settings say.
  const Singleton* state = Singleton::Instance;
  if (!state || !state->modDebugging || !state->developmentMode) {
    visible = false;
    return;
  }
  namespace Input = engine::Input;
  using engine::KeyCode;
  const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
  if (control && Input::GetKeyDown(KeyCode::M)) {
    ModSelection::Open();
    return;
  }
  if (!control || !Input::GetKeyDown(KeyCode::S)) return;
  if (ItemSpawnMenu::main) {
    ItemSpawnMenu::main->EndEvent();
    return;
  }
  OpenSpawnItemUI();
  if (visible) toggleUI = true;
}

void DebugMenu::OpenSpawnItemUI() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas");
  if (!itemSpawnBox || !canvas) return;
  engine::GameObject* menu = engine::Instantiate(*itemSpawnBox, &canvas->transform());
  menu->transform().SetAsLastSibling();
  menu->transform().SetLocalPosition(kSpawnMenuPosition);
}
