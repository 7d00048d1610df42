/*
 * Opens the pause, options and item atlas windows, and shows the build number. One instance holds
 * main, and only that one reacts to the pause input. Before a window opens, ClearTown halts the
 * walking hero and removes the shown card. The pause menu then gives way to any open pop-up, while
 * the options and the atlas give way only to a locked conversation.
 */
#include "core/user_manager.h"

#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "town/overworld_card_manager.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"

void UserManager::Awake() {
  if (main) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
}

void UserManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void UserManager::Start() {
  SetVersionNumber();
  if (!userCanvas) userCanvas = GetComponent<engine::Canvas>();
}

void UserManager::Update() {
  // A duplicate that Awake has marked for destruction must not open a second menu.
  if (main != this) return;
  const GameManager* run = GameManager::main;
  // During a run's event the pause input is ignored.
  if (run && run->viewingEvent) return;
  if (DigitalCursor::main && DigitalCursor::main->GetInputDown("pause")) ShowPauseMenu();
}

void UserManager::SetVersionNumber() {
  const auto path = engine::Application::persistentDataPath() / "build.txt";
  // A missing or unreadable file shows as "v0"; a file holding 1.2 shows as "v1.2".
  std::string version = "0";
  if (engine::File::Exists(path)) version = engine::File::ReadAllText(path).value_or("0");
  if (versionText) versionText->SetText("v" + version);
}

void UserManager::ClearTown() {
  // The card manager's presence decides whether there is anything to clear; without it the hero is
  // not stopped either.
  if (!Overworld_CardManager::main) return;
  if (Overworld_Dadod::main) Overworld_Dadod::main->StopMoving();
  Overworld_CardManager::main->RemoveCard();
}

void UserManager::Open(const engine::GameObject* window) {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!window || !canvas) {
    engine::Debug::LogWarning("No window template or no \"UI Canvas\" to open it under");
    return;
  }
  engine::Instantiate(*window, &canvas->transform())->transform().SetLocalPosition({0, 0, 0});
}

void UserManager::ShowPauseMenu() {
  // Happens before the pop-up test, so the town is cleared even when no menu opens.
  ClearTown();
  if (!SingleUI::IsViewingPopUp()) Open(pauseMenu.get());
}

void UserManager::OpenOutsideLockedConversation(const engine::GameObject* window) {
  // These open over other windows (the pause menu asks for them), but not over a locked talk.
  ClearTown();
  const Overworld_ConversationManager* talk = Overworld_ConversationManager::main;
  // Having no conversation manager counts as not being in a locked talk, so the window opens.
  if (!talk || !talk->InLockedConversation()) Open(window);
}

void UserManager::ShowOptionsMenu() { OpenOutsideLockedConversation(optionsMenu.get()); }

void UserManager::ShowItemAtlas() { OpenOutsideLockedConversation(itemAtlas.get()); }

void UserManager::ShowMap(bool isOpen) {
  (void)isOpen;  // opening and closing the map both bring the canvas forward
  // Unlike ClearTown, this removes the card without stopping the hero.
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
  if (userCanvas) userCanvas->SetSortingOrder(9);
}
