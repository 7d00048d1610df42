// PauseMenu: what the menu offers where it opens, and its commands.
#include "frontend/pause_menu.h"

#include "backpack/level_up_manager.h"
#include "combat/game_flow_manager.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "core/user_manager.h"
#include "frontend/options.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"
#include "town/overworld_save_manager.h"

namespace {

// Runs the pause menu in a run and in the town, where a missing GameManager means the town. Start
// hides the entries that do not apply, and the buttons reach the commands by name through
// Commands. The static isClosing lets one closing command through and holds off the others until
// OnEnable clears it for the next menu. While the menu is up in a run it keeps viewingEvent set on
// the GameManager, and Update clears that flag and destroys the menu once its box is switched off.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetViewingEvent(bool viewing) {
  if (GameManager::main) GameManager::main->viewingEvent = viewing;
}

}  // namespace

// Keys must equal the names the buttons carry. SaveGame, QuitGame and ReturnToRodaruz need no menu
// object, so their entries ignore it.
const CommandButton<PauseMenu>::Commands& PauseMenu::Commands() {
  static const CommandButton<PauseMenu>::Commands commands{
      {"SaveGame", [](PauseMenu&, const std::string&) { SaveGame(); }},
      {"LevelUp", [](PauseMenu& menu, const std::string&) { menu.LevelUp(); }},
      {"CloseAndDestroy", [](PauseMenu& menu, const std::string&) { menu.CloseAndDestroy(); }},
      {"OpenOptions", [](PauseMenu& menu, const std::string&) { menu.OpenOptions(); }},
      {"OpenAtlas", [](PauseMenu& menu, const std::string&) { menu.OpenAtlas(); }},
      {"OpenStats", [](PauseMenu& menu, const std::string&) { menu.OpenStats(); }},
      {"OpenControls", [](PauseMenu& menu, const std::string&) { menu.OpenControls(); }},
      {"QuitGame", [](PauseMenu&, const std::string&) { QuitGame(); }},
      {"ReturnToRodaruz", [](PauseMenu&, const std::string&) { Options::ReturnToRodaruz(); }},
  };
  return commands;
}

void PauseMenu::OnEnable() {
  // The flag is static and outlives the menu that set it; without this reset the next menu would
  // refuse its commands.
  isClosing = false;
  if (GameManager::main) GameManager::main->isItemAtlasOpen = true;
}

void PauseMenu::OnDisable() {
  if (GameManager::main) GameManager::main->isItemAtlasOpen = false;
}

void PauseMenu::Start() {
  const bool inRun = GameManager::main != nullptr;
  if (inRun) {
    SetViewingEvent(true);
  } else {
    Show(statsButton, false);
  }
  Show(returnToRodaruzButton, inRun && Singleton::Instance && Singleton::Instance->storyMode);
  eventBoxAnimator = GetComponentInChildren<engine::Animator>();
  const LevelUpManager* levelUp = LevelUpManager::main;
  // Without a flow manager there is no battle to wait for, so that counts as out of battle.
  const bool outOfBattle = !GameFlowManager::main || GameFlowManager::main->battlePhase == GameFlowManager::BattlePhase::outOfBattle;
  // Offered only when a level is waiting and no battle is running.
  Show(levelUpOptionButton, levelUp && levelUp->CanLevelUp() && outOfBattle);
  if (Singleton::Instance && !Singleton::Instance->allowOptions) Show(optionsButton, false);
}

void PauseMenu::Update() {
  // The box has closed: the menu goes.
  if (transform().childCount() == 0 || !transform().GetChild(0)->gameObject().activeInHierarchy()) {
    // Start set this flag, so it is cleared before the menu goes; otherwise the run would still
    // count an event as open.
    SetViewingEvent(false);
    engine::Destroy(&gameObject());
  }
}

void PauseMenu::SaveGame() {
  // Saving tests isClosing but does not set it, so the menu stays usable afterwards.
  if (isClosing) return;
  if (!GameManager::main) {
    if (Overworld_SaveManager::main) Overworld_SaveManager::main->SaveCommand(true);
    return;
  }
  // The manual save refuses while an event is in view, which this menu is.
  GameManager& run = *GameManager::main;
  // The earlier value is kept and put back, not simply set to true, so the save leaves the flag as
  // it found it.
  const bool viewing = run.viewingEvent;
  run.viewingEvent = false;
  run.SaveGame();
  run.viewingEvent = viewing;
}

void PauseMenu::LevelUp() {
  if (isClosing) return;
  // CloseAndDestroy removes the menu at once, so Update may not run again to clear the flag.
  SetViewingEvent(false);
  // The menu may no longer exist after this call; what follows must not touch its members.
  CloseAndDestroy();
  if (LevelUpManager::main) LevelUpManager::main->LevelUpButton();
}

// Does not test isClosing itself, so LevelUp can call it after its own test. The SingleUI, where
// there is one, takes care of the removal.
void PauseMenu::CloseAndDestroy() {
  isClosing = true;
  if (singleUI) {
    singleUI->DestroyImmediate();
  } else {
    engine::DestroyImmediate(&gameObject());
  }
}

void PauseMenu::OpenOptions() {
  if (isClosing) return;
  engine::Debug::Log("Options from pause menu");
  isClosing = true;
  SetViewingEvent(false);
  if (UserManager::main) UserManager::main->ShowOptionsMenu();
}

void PauseMenu::OpenAtlas() {
  if (isClosing) return;
  isClosing = true;
  engine::Debug::Log("Atlas from pause menu");
  SetViewingEvent(false);
  if (UserManager::main) UserManager::main->ShowItemAtlas();
}

void PauseMenu::OpenStats() {
  if (isClosing) return;
  isClosing = true;
  SetViewingEvent(false);
  if (GameManager::main) GameManager::main->ShowStats();
}

void PauseMenu::OpenControls() {
  if (isClosing) return;
  isClosing = true;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("SecondaryCanvas");
  // The sheet hangs under the tagged canvas and not under this menu, so it does not go when the
  // menu is destroyed.
  if (controlsSheet && canvas) engine::Instantiate(*controlsSheet, &canvas->transform());
}

void PauseMenu::QuitGame() { Options::QuitGame(); }
