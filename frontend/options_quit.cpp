// Options: leaving a run or the town, always after the player confirms.
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "frontend/confirmation_manager.h"
#include "frontend/options.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "presentation/scene_loader.h"
#include "run/game_manager.h"
#include "saves/load_story_game.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"
#include "town/overworld_save_manager.h"

namespace {

// Lets the player leave a run or the town, saving first where that applies. QuitGame looks at
// where the player is and hands one matching action to a confirmation. The two saving actions
// start a coroutine that waits for the save and then calls QuitGameInternal, which is also the
// direct action when nothing is saved. ReturnToRodaruz takes a separate path: it gives up the run
// and loads the town instead of quitting.
std::string TextOf(const char* key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

// Starts the save, waits half a second before first looking at isSavingOrLoading, then looks again
// every tenth of a second and quits once the flag is down.
engine::Coroutine SaveTownThenQuit(Overworld_SaveManager& town) {
  town.SaveCommand(false);
  co_await engine::WaitForSeconds(0.5f);
  while (town.isSavingOrLoading) co_await engine::WaitForSeconds(0.1f);
  Options::QuitGameInternal();
}

engine::Coroutine SaveRunThenQuit(SaveManager& saves) {
  // Awaiting the started coroutine holds back the quit until Save has run to its end.
  co_await saves.StartCoroutine(saves.Save(nullptr, "Game Saved"));
  Options::QuitGameInternal();
}

}  // namespace

void Options::QuitGame() {
  const std::string title = TextOf("opt14");
  // The town is tested before story mode, so a player in the town gets the town save even while
  // storyMode is set.
  if (Overworld_SaveManager::main) {
    ConfirmationManager::CreateConfirmation(title, SaveOverworldAndQuitGameInternal);
    return;
  }
  GameManager* run = GameManager::main;
  if (run && Singleton::Instance && Singleton::Instance->storyMode) {
    // The save test pops up its reason when the run may not be saved now.
    if (run->CanSave()) {
      ConfirmationManager::CreateConfirmation(title, TextOf("opt22"), SaveAndQuitGameInternal);
    } else {
      // The run cannot be saved now, so this confirmation carries its own text and its action
      // quits without saving.
      ConfirmationManager::CreateConfirmation(title, TextOf("opt23"), QuitGameInternal);
    }
    return;
  }
  // Neither the town nor a story run: the action quits without a save.
  ConfirmationManager::CreateConfirmation(title, QuitGameInternal);
}

void Options::SaveOverworldAndQuitGameInternal() {
  SingleUI::DestroyAll();
  Overworld_SaveManager* town = Overworld_SaveManager::main;
  if (!town) {
    engine::Debug::LogError("No save manager found!");
    return;
  }
  // This method is static and has no window to run on, so the town's manager carries the
  // coroutine.
  town->StartCoroutine(SaveTownThenQuit(*town));
}

void Options::SaveAndQuitGameInternal() {
  SingleUI::DestroyAll();
  SaveManager* saves = SaveManager::main;
  if (!saves || !GameManager::main) {
    engine::Debug::LogError("No save manager found!");
    return;
  }
  GameManager::main->StartCoroutine(SaveRunThenQuit(*saves));
}

void Options::QuitGameInternal() {
  Singleton* global = Singleton::Instance;
  // Only a story whose slot has no save is dropped; one that has a save keeps its files and its
  // mode.
  if (global && global->storyMode && !LoadStoryGame::SaveExists(global->storyModeSlot)) {
    // A story never saved leaves nothing behind: the title offers a new one again.
    global->storyMode = false;
    LoadStoryGame::DeleteStorySaveFile(global->storyModeSlot);
  }
  GameManager::QuitGame(false);
}

void Options::ReturnToRodaruz() {
  ConfirmationManager::CreateConfirmation(TextOf("opt21"), TextOf("opt21d"), ReturnToRodaruzInternal);
}

void Options::ReturnToRodaruzInternal() {
  // The result is recorded before the run save is deleted and the scene changes.
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->SaveLastRun(MetaProgressSaveManager::LastRun::Result::quit);
  if (Singleton::Instance) {
    const engine::SaveSettings file(SaveManager::StoryRunFileName(Singleton::Instance->storyModeSlot));
    try {
      // A missing file is no error, and a failed deletion is only logged, so the town loads in
      // either case.
      if (engine::SaveStore::FileExists(file)) engine::SaveStore::DeleteFile(file);
    } catch (const engine::SaveError& error) {
      engine::Debug::LogError(std::string("Could not delete the story run save: ") + error.what());
    }
  }
  if (SceneLoader::main) SceneLoader::main->LoadScene("Overworld");
}
