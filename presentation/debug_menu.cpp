/*
 * Each frame handles the shortcuts, then applies walk-through-walls and rebuilds the modpack
 * choice. The panel, the spawn menu and the mod screen are kept from covering one another: opening
 * one closes the others or asks through toggleUI for the panel to hide. Actions elsewhere only set
 * flags or fields, which Update picks up.
 */
#include "presentation/debug_menu.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "mods/mod_loader.h"
#include "mods/mod_selection.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "run/game_manager.h"
#include "run/item_spawn_menu.h"

namespace {

bool ControlHeldWith(engine::KeyCode key) {
  namespace Input = engine::Input;
  using engine::KeyCode;
  return (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) && Input::GetKeyDown(key);
}

void CloseModScreen() {
  if (ModSelection* screen = engine::FindObjectOfType<ModSelection>()) screen->EndEvent();
}

void CloseSpawnMenu() {
  if (ItemSpawnMenu::main) ItemSpawnMenu::main->EndEvent();
}

}  // namespace

void DebugMenu::Update() {
  // A developer's tool: a player's build never opens it, whatever its settings say.
  const Singleton* state = Singleton::Instance;
  if (!state || !state->modDebugging || !state->developmentMode) {
    visible = false;
    return;
  }
  // Tested before the other keys, so a toggleUI they set below takes effect in the next frame and
  // not in this one.
  if (ControlHeldWith(engine::KeyCode::D) || toggleUI) ShowOrHide();
  if (ControlHeldWith(engine::KeyCode::S)) SpawnMenuKey();
  if (ControlHeldWith(engine::KeyCode::M)) ModScreenKey();
  WalkThroughWallsStep();
  RefreshModpackSelector();
}

void DebugMenu::ShowOrHide() {
  toggleUI = false;
  if (visible) {
    visible = false;
    return;
  }
  CloseSpawnMenu();
  CloseModScreen();
  visible = true;
}

void DebugMenu::SpawnMenuKey() {
  // An open menu makes the key a closing key, so a second copy is not created.
  if (ItemSpawnMenu::main) {
    ItemSpawnMenu::main->EndEvent();
    return;
  }
  OpenSpawnItemUI();
  CloseModScreen();
  // The panel is visible here, so the toggle can only hide it.
  if (visible) toggleUI = true;
}

void DebugMenu::ModScreenKey() {
  GameManager* run = GameManager::main;
  if (!run) return;
  Singleton& state = *Singleton::Instance;
  // Also taken when the options or another event hold the screen: without a mod screen to close,
  // the key then does nothing.
  if (state.showingOptions || run->viewingEvent) {
    CloseModScreen();
    return;
  }
  CloseSpawnMenu();
  if (visible) toggleUI = true;
  // The two flags are set only once the screen has opened; a failed opening would otherwise leave
  // the run marked as viewing an event.
  if (!ModSelection::Open()) return;
  state.showingOptions = true;
  run->viewingEvent = true;
}

void DebugMenu::OpenSpawnItemUI() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas");
  if (!itemSpawnBox || !canvas) return;
  engine::GameObject* menu = engine::Instantiate(*itemSpawnBox, &canvas->transform());
  menu->transform().SetAsLastSibling();
  menu->transform().SetLocalPosition(kSpawnMenuPosition);
}

void DebugMenu::WalkThroughWallsStep() {
  // Events destroyed meanwhile are forgotten.
  std::erase_if(events, [](const auto& entry) { return !entry.first; });
  if (walkThroughWalls) {
    // Repeated each frame, so events that appear while the mode is on are opened too.
    for (DungeonEvent* event : DungeonEvent::dungeonEvents) {
      const bool known = std::ranges::any_of(events, [event](const auto& entry) { return entry.first == event; });
      // Recording an event twice would store the true set here as its old value, and switching off
      // could no longer restore it.
      if (known) continue;
      events.emplace_back(event, event->passable);
      event->passable = true;
    }
  } else {
    for (auto& [event, passable] : events) event->passable = passable;
    events.clear();
  }
  // Comes after the changes above, so the one search per switch runs with the new passable values
  // in place.
  if (walkThroughWallsJustSwitched) {
    walkThroughWallsJustSwitched = false;
    if (DungeonPlayer::main) DungeonPlayer::main->FindReachableEvents();
  }
}

void DebugMenu::RefreshModpackSelector() {
  std::vector<std::string> options;
  if (ModLoader::main) {
    for (const auto& pack : ModLoader::main->modpacks) {
      if (!pack->loaded) continue;
      options.push_back(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(pack->displayName) : pack->displayName);
    }
  }
  modpackSelectorEnabled = !options.empty();
  // The placeholder keeps the list from being empty, so the upper bound of the clamp below is at
  // least 0.
  if (!modpackSelectorEnabled) options = {kNoModpack};
  if (options != tempOptions) tempOptions = options;
  // A choice of 2 falls to 0 when only one pack is left.
  modpackSelected = std::clamp(modpackSelected, 0, int(tempOptions.size()) - 1);
}
