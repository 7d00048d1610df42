/*
 * Feeds the options, meta progress and cloud document readers, which need manager components but
 * no game scene. The first two get their input as a sealed file in the data folder and are then
 * told to load it, while the cloud document is passed directly as text. WriteSeeds has the same
 * managers save their state and stores the opened documents.
 */
#include "fuzz/inputs/save_file_readers.h"

#include <optional>
#include <stdexcept>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "fuzz/inputs/fuzz_input.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/json/json.h"
#include "presentation/sound_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "publisher/vx_sdk_manager.h"
#include "saves/cloud_data.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/options_save_manager.h"

namespace FuzzInput::SaveFileReaders {
namespace {

// The managers the save readers stand on, made once in each engine the readers run in.
struct Managers {
  Managers() {
    SDKRuntimeData::id = "4471";
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<Singleton>();
    managers->AddComponent<LangaugeManager>()->ChooseLanague(0);
    sound = managers->AddComponent<SoundManager>();
    options = managers->AddComponent<OptionsSaveManager>();
    meta = managers->AddComponent<MetaProgressSaveManager>();
  }
  // Non-owning: the components belong to the engine, and this struct has no destructor that
  // touches them.
  SoundManager* sound;
  OptionsSaveManager* options;
  MetaProgressSaveManager* meta;
};

Managers& InThisEngine() {
  static int madeIn = -1;
  static std::optional<Managers> made;  // their objects are the engine's, ended with it
  if (madeIn != Engine::Generation()) {
    // Replaces pointers into an ended engine with those of new managers; dropping the old ones
    // dereferences nothing.
    made.emplace();
    madeIn = Engine::Generation();
  }
  return *made;
}

}  // namespace

void Options(std::string_view bytes) {
  Managers& managers = InThisEngine();
  WriteSealed(InDataFolder(OptionsSaveManager::kFileName), bytes);
  managers.options->DoLoad();
}

void MetaProgress(std::string_view bytes) {
  Managers& managers = InThisEngine();
  // Must come first because it settles the path that the input is written to; if it fails, the
  // input is skipped.
  if (!managers.meta->SetupSettings(-1, true)) return;
  WriteSealed(InDataFolder(managers.meta->settings.path), bytes);
  managers.meta->Load();
}

void CloudDocument(std::string_view bytes) {
  // Called only for its effect: the managers must exist before the document is read.
  InThisEngine();
  VXSDKManager::ReadCloudDocument(std::string(bytes), [](std::optional<CloudMap>) {}, [] {});
}

void WriteSeeds(const std::filesystem::path& folder) {
  Managers& managers = InThisEngine();
  // The folder is the reader's target name, so the options seed becomes options/written under the
  // given folder.
  const auto writeOpened = [&](const char* reader, const std::filesystem::path& file) {
    WriteFile(folder / reader / "written", ReadOpened(InDataFolder(file)));
  };
  managers.options->SaveOptions();
  writeOpened("options", OptionsSaveManager::kFileName);
  // SetupSettings runs after the save so that settings.path names the same file MetaProgress feeds
  // when it is read back below.
  if (!managers.meta->SaveAll() || !managers.meta->SetupSettings(-1, true)) throw std::runtime_error("no meta progress saved");
  writeOpened("meta_progress", managers.meta->settings.path);
  WriteFile(folder / "cloud_document" / "one slot",
            engine::JsonText::Write(CloudDocument::ToJson({{"0", CloudData{}}})));
}

}  // namespace FuzzInput::SaveFileReaders
