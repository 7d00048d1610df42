// CreatStartGame: story mode from the title.
#include "frontend/creat_start_game.h"

#include "frontend/menu_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/load_story_game.h"

void CreatStartGame::FirstLoadGameCommand() {
  // The key begins with the account's id, so each account has its own mark. It is saved before the
  // story opens, and a missing menu manager skips only the title's button.
  engine::PlayerPrefs::SetInt(SDKRuntimeData::id + MenuManager::kStoryStartedKey, 1);
  engine::PlayerPrefs::Save();
  if (MenuManager::main) MenuManager::main->HideButtonContinueGame();
  LoadStoryGame::StartStory(0);
}

void CreatStartGame::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { FirstLoadGameCommand(); });
}
