// Overworld_SaveManager: choosing the copy or file to load, and rebuilding the town from it.
#include <exception>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/player_prefs.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/console_wrapper.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_incrementer.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_save_manager.h"
#include "town/overworld_structure.h"
#include "town/tilemap_custom_saver.h"
#include "town_people/disable_water_tile.h"
#include "town_people/overworld_follow_a_star_path.h"

namespace {
namespace SaveStore = engine::SaveStore;
using engine::Debug::Log;
using engine::Debug::LogError;
using engine::Debug::LogWarning;

constexpr std::string_view kSuffix = ".sav";
// Marks the in-memory copy in the candidate list. The loop compares each candidate with this word
// to decide between the kept settings and a path built from the name.
constexpr std::string_view kMemory = "memory";
constexpr std::string_view kStructures = "buildingsStoredAsStrings";
constexpr std::string_view kTiles = "tilemapLayer";
// ReadLayout picks these by position: 0 and 1 are the size, 2 and 3 the origin. Reordering them
// would swap values without any error, since all four are ints.
constexpr std::string_view kTileInts[] = {"tilemapLayerX", "tilemapLayerY", "tilemapLayerXOrigin", "tilemapLayerYOrigin"};
}  // namespace

/// What a town file holds.
struct Overworld_SaveManager::Layout {
  std::string tiles;
  engine::Vector2Int size, origin;
  std::string structures;
};

// Candidates are tried in order, the memory copy first and then the files as GetSaveFilesForSlot
// lists them. With a memory copy and two files, i runs over 0, 1 and 2, and isLast is true only
// for the second file. An error outside the per-candidate handling ends in FailLoad.
void Overworld_SaveManager::LoadOverworldIncrementing() {
  try {
    Log("---Loading overworld incrementing---");
    const std::string prefix = SlotPrefix();
    const std::vector<std::string> files = SaveIncrementer::GetSaveFilesForSlot(prefix, kSuffix, false);
    std::vector<std::string> candidates;
    const Singleton* global = Singleton::Instance;
    if (global && global->townSaveBackup && !global->townSaveBackup->empty()) {
      Log("Found town save in memory, length 找到了城镇存档 " + std::to_string(global->townSaveBackup->size()));
      // The location is switched before SaveRaw, because the bytes are written to wherever the
      // settings point. The copy becomes a candidate only if that write does not throw.
      settings.location = engine::SaveLocation::Cache;
      try {
        SaveStore::SaveRaw(*global->townSaveBackup, settings);
        candidates.emplace_back(kMemory);
      } catch (const std::exception& error) {
        Log(std::string("Could not load overworld from memory copy, trying files.") + error.what());
        settings.location = engine::SaveLocation::File;
      }
    } else {
      Log("No town save in memory, loading from files.此存档为新开存档，从文件加载");
    }
    candidates.insert(candidates.end(), files.begin(), files.end());
    Log("SaveList");
    for (const std::string& candidate : candidates) Log(candidate);

    if (candidates.empty()) {  // a new town: the scene's authored town stays
      // With no file to read, the settings still get a slot file name, made from an empty list, so
      // they name a target although nothing was loaded.
      settings = engine::SaveSettings(engine::Application::persistentDataPath() /
                                      SaveIncrementer::GetFilenameForSlot({}, prefix, kSuffix, true));
      if (Overworld_Manager* town = Overworld_Manager::main; town && town->noOnClick) town->noOnClick->SetActive(true);
      return;
    }
    // The loop overwrites the settings for each candidate, so the ones that reach the memory copy
    // are kept aside here.
    const engine::SaveSettings memory = settings;
    for (size_t i = 0; i < candidates.size(); ++i) {
      const std::string& candidate = candidates[i];
      try {
        // IsUsable, ReadLayout and Load read through this member, not through an argument, so it
        // must point at the candidate before any of them runs.
        settings = candidate == kMemory ? memory
                                        : engine::SaveSettings(engine::Application::persistentDataPath() / candidate);
        if (!IsUsable(candidate, i + 1 == candidates.size())) continue;
        Log("Attempting to load " + candidate);
        // Starting the coroutine ends the search. What Load finds after its first wait does not
        // bring the loop back to a later candidate.
        StartCoroutine(Load());
        return;
      } catch (const std::exception& error) {
        // An unreadable candidate costs only itself: the error is logged and the loop goes on to
        // the next one.
        LogError("Could not load overworld save " + candidate + " --- " + error.what());
      }
    }
    FailLoad();
  } catch (const std::exception& error) {
    LogError(std::string("Error while loading the overworld ") + error.what());
    FailLoad();
  }
}

// A tile key of the wrong kind counts the same as a missing one. Reading the structures can throw,
// which the caller treats as a refusal. If two candidates both hold the default layout, the first
// is refused and the second, being last, is accepted.
bool Overworld_SaveManager::IsUsable(const std::string& candidate, bool isLast) const {
  if (!SaveStore::KeyExists(kStructures, settings)) {
    LogWarning("No buildings in save " + candidate);
    return false;
  }
  // A candidate the ground cannot be rebuilt from is passed over before anything is cleared.
  bool tilesComplete = SaveStore::KeyKind(kTiles, settings) == engine::SaveValue<std::string>::TypeName();
  for (std::string_view key : kTileInts) tilesComplete = tilesComplete && SaveStore::KeyKind(key, settings) == engine::SaveValue<int>::TypeName();
  if (!tilesComplete) {
    LogWarning("No complete ground in save " + candidate);
    return false;
  }
  if (SaveStore::Load<std::string>(kStructures, settings) == kDefaultLayout) {
    LogWarning("Default structures at " + candidate);
    return isLast;  // the last one is used even so
  }
  return true;
}

// The message is left on the Singleton before the scene changes. Without a Singleton the main menu
// is still loaded, just with no message.
void Overworld_SaveManager::FailLoad() const {
  if (Singleton::Instance) Singleton::Instance->errorMessage = kLoadFailedMessage;
  engine::SceneManager::LoadScene("MainMenu");
}

// The ground is required and the structures are not: a failed ground read gives nullopt, while a
// failed structure read gives an empty string and the load goes on.
std::optional<Overworld_SaveManager::Layout> Overworld_SaveManager::ReadLayout() const {
  Layout layout;
  try {
    layout.tiles = SaveStore::Load<std::string>(kTiles, settings);
    layout.size = {SaveStore::Load<int>(kTileInts[0], settings), SaveStore::Load<int>(kTileInts[1], settings)};
    layout.origin = {SaveStore::Load<int>(kTileInts[2], settings), SaveStore::Load<int>(kTileInts[3], settings)};
  } catch (const std::exception& error) {
    LogError(std::string("The town's ground cannot be read: ") + error.what());
    return std::nullopt;
  }
  try {
    layout.structures = SaveStore::Load<std::string>(kStructures, settings);
  } catch (const std::exception&) {
    layout.structures.clear();
  }
  return layout;
}

engine::Coroutine Overworld_SaveManager::Load() {
  co_await engine::WaitUntil([] { return !ConsoleWrapper::Instance().SaveInProgress(); });
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Until this marker is earned the chosen save is not applied, and the town already in the scene
  // stays as it is.
  if (!meta || !meta->HasMetaProgressMarker(MetaProgressSaveManager::Marker::talkedToRezaAndUnlockedMissionMenu)) {
    if (meta) meta->DisableIntroMetaProgressMarkers();  // the town's opening plays again
    co_return;
  }
  // The whole layout is read into a local before anything is cleared, so a failed read leaves the
  // present town standing. The local also lasts across the waits below.
  const std::optional<Layout> layout = ReadLayout();
  if (!layout) co_return;
  // Raised only after the early exits, so none of them has to lower it again.
  isSavingOrLoading = true;
  Overworld_FollowAStarPath::DisableAll();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  // The list is emptied before the rebuild so that it holds no entries of the previous town. New
  // structures enter it through their own Start.
  Overworld_Structure::structures.clear();
  if (tilemapCustomSaver) tilemapCustomSaver->ConvertFromString(layout->tiles, layout->size, layout->origin);
  if (buildingsLayer && tilemapCustomSaver) tilemapCustomSaver->ConvertStringToBuildings(*buildingsLayer, layout->structures);
  // A frame and a physics step pass before the references, buttons and modifiers below are worked
  // out from the rebuilt town.
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  Overworld_FollowAStarPath::EnableAll();
  if (Overworld_Manager::main) Overworld_Manager::main->MakeReferences();
  if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->ResetBuildingButtons();
  DisableWaterTile::DisableAllWaterTiles();
  Overworld_Structure::AllStructuresApplyAllModifiers();
  Log("Loaded Overworld");
  co_await engine::NextFrame();
  co_await engine::NextFrame();

  RemoveOutOfBoundsBuildings();
  // Lowered after the out-of-bounds removal, so code waiting on the flag does not see the town
  // while strays are still being taken out.
  isSavingOrLoading = false;
  OfferRating();
}

void Overworld_SaveManager::OfferRating() const {
  const std::string adventures = SDKRuntimeData::id + "GoAdventuringCount";
  const std::string offered = SDKRuntimeData::id + "Unlock";
  Overworld_Manager* town = Overworld_Manager::main;
  // A count of 3 is still too few and 4 is enough. The offered flag is written only after the
  // panel is shown, so a load without a panel leaves the offer open for a later one.
  if (engine::PlayerPrefs::GetInt(adventures) <= 3 || engine::PlayerPrefs::GetInt(offered, 0) != 0 || !town ||
      !town->starLevelPanel)
    return;
  town->starLevelPanel->SetActive(true);
  engine::PlayerPrefs::SetInt(offered, 1);  // offered once per account
}
