/*
 * Restores a run save inside a live game scene: the scene is built once per engine, the input is
 * sealed into the file of slot 0, and the load coroutine is driven by running frames. The seed
 * goes the other way, from the scene's own run through the game's writer to an opened document.
 */
#include "fuzz/inputs/run_save_reader.h"

#include <stdexcept>

#include "app/game_scene.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "fuzz/inputs/fuzz_input.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/save_manager.h"

namespace FuzzInput::RunSaveReader {
namespace {

namespace fs = std::filesystem;

// The game's scene with a new quick run of the first hero, built once in each engine: every
// input is loaded over the run the scene holds, as a continued save is.
SaveManager& SceneInThisEngine() {
  // Generation is at least 1 once an Engine exists, so -1 forces a build on the first call.
  static int builtIn = -1;
  if (builtIn != Engine::Generation()) {
    SDKRuntimeData::id = "4471";
    app::RegisterGameScene();
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->character = Character::CharacterName::Dadod;
    Singleton::Instance->completedTutorial = true;
    Singleton::Instance->loadSave = false;
    engine::SceneManager::LoadScene(app::kGameScene);
    engine::HeadlessEngine& engine = Engine::Running();
    engine.RunFrames(1);
    if (!engine.RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; }, 10) ||
        !SaveManager::main) {
      throw std::runtime_error("the game's scene did not start its run");
    }
    // Recorded only after the checks above, so a failed start is tried again on the next call.
    builtIn = Engine::Generation();
  }
  return *SaveManager::main;
}

fs::path RunFile(SaveManager& saves) {
  // Selects slot 0 before the path is read; it has to be the slot RunSave passes to Load, or the
  // input would lie in a file that the load does not open.
  saves.UpdateSettingsPath(0);
  return InDataFolder(saves.Settings().path);
}

}  // namespace

void RunSave(std::string_view bytes) {
  SaveManager& saves = SceneInThisEngine();
  WriteSealed(RunFile(saves), bytes);
  // The coroutine needs frames to advance, hence the frame and the bounded wait below. Reaching
  // the limit ends the input without an error.
  saves.StartCoroutine(saves.Load(0));
  engine::HeadlessEngine& engine = Engine::Running();
  engine.RunFrames(1);
  (void)engine.RunUntil([&] { return !saves.isSavingOrLoading; }, 5);
}

void WriteSeed(const fs::path& folder) {
  SaveManager& saves = SceneInThisEngine();
  saves.MakeAssociations();
  const fs::path file = RunFile(saves);
  if (!saves.WriteRunFile()) throw std::runtime_error("the run was not saved");
  WriteFile(folder / "run_save" / "new run", ReadOpened(file));
}

}  // namespace FuzzInput::RunSaveReader
