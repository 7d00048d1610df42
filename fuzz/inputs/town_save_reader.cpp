/*
 * Restores a town save inside the overworld scene of story slot 1. Each input replaces the slot's
 * files with one sealed file, clears state kept from earlier loads, and runs frames until the load
 * ends or the scene is gone. Since an input can close the scene, each entry point gets it through
 * SceneInThisEngine, which reopens it when needed.
 */
#include "fuzz/inputs/town_save_reader.h"

#include <stdexcept>
#include <string>

#include "app/overworld_scene.h"
#include "core/singleton.h"
#include "fuzz/inputs/fuzz_input.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/save_incrementer.h"
#include "town/overworld_save_manager.h"

namespace FuzzInput::TownSaveReader {
namespace {

namespace fs = std::filesystem;
// Used both to name the input's file and to list the slot's files, so the two must agree.
constexpr std::string_view kSuffix = ".sav";

// The story slot's town scene. A town file that cannot be read sends the game to the main menu,
// so the scene is opened again whenever the last input closed it.
Overworld_SaveManager& SceneInThisEngine() {
  static int builtIn = -1;
  // The second test covers a scene closed within the same engine, where the generation alone would
  // still match.
  if (builtIn != Engine::Generation() || !Overworld_SaveManager::main) {
    SDKRuntimeData::id = "4471";
    app::RegisterOverworldScene();
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    // Mode and slot are set before LoadScene, so the scene already finds them when it opens.
    Singleton::Instance->storyMode = true;
    Singleton::Instance->storyModeSlot = 1;
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine::HeadlessEngine& engine = Engine::Running();
    engine.RunFrames(2);
    Overworld_SaveManager* saves = Overworld_SaveManager::main;
    if (!saves || !engine.RunUntil([&] { return !saves->isSavingOrLoading; }, 5)) {
      throw std::runtime_error("the town scene did not open");
    }
    builtIn = Engine::Generation();
  }
  return *Overworld_SaveManager::main;
}

// The slot's town files, newest first.
std::vector<std::string> TownFiles() {
  return SaveIncrementer::GetSaveFilesForSlot(Overworld_SaveManager::SlotPrefix(), kSuffix, true);
}

}  // namespace

void TownSave(std::string_view bytes) {
  Overworld_SaveManager& saves = SceneInThisEngine();
  // With the older files gone, the incrementing load has no other save to fall back on than the
  // input.
  for (const std::string& file : TownFiles()) fs::remove(file);
  const std::string prefix = Overworld_SaveManager::SlotPrefix();
  WriteSealed(InDataFolder(SaveIncrementer::GetFilenameForSlot({}, prefix, kSuffix, true)), bytes);
  Singleton::Instance->townSaveBackup.reset();  // the file, not the copy kept between scenes
  // The list is static and outlives the scene, so entries from an earlier input would otherwise
  // still be there for this one.
  SaveIncrementer::blacklist.clear();
  saves.LoadOverworldIncrementing();
  engine::HeadlessEngine& engine = Engine::Running();
  // The load may close the scene and end the object behind saves, so the wait below asks main
  // afresh and takes null as finished.
  engine.RunFrames(1);
  (void)engine.RunUntil([] { return !Overworld_SaveManager::main || !Overworld_SaveManager::main->isSavingOrLoading; }, 5);
}

void WriteSeed(const fs::path& folder) {
  Overworld_SaveManager& saves = SceneInThisEngine();
  saves.Save();
  engine::HeadlessEngine& engine = Engine::Running();
  (void)engine.RunUntil([&] { return !saves.isSavingOrLoading; }, 5);
  // Listed only after the wait, so the new save is on disk; newest first puts it at the front.
  const std::vector<std::string> files = TownFiles();
  if (files.empty()) throw std::runtime_error("the town was not saved");
  WriteFile(folder / "town_save" / "new town", ReadOpened(files.front()));
}

}  // namespace FuzzInput::TownSaveReader
