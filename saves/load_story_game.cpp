// LoadStoryGame: a story slot's entry (what it shows, starting and deleting the slot) and the
// static operations on a slot's files.
#include "saves/load_story_game.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/confirmation_manager.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/text/date_time_format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "publisher/gf_log.h"
#include "publisher/sdk_runtime_data.h"
#include "run/missions.h"
#include "saves/account_save_name.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_incrementer.h"
#include "saves/save_manager.h"

namespace {
namespace fs = std::filesystem;
using Marker = MetaProgressSaveManager::Marker;

// Shows a story slot, starts or deletes it, and backs up and restores its town and meta files.
// Awake wires the buttons, then Start picks the slot and Fill draws it from the shared
// `MetaProgressSaveManager::main`, which must first be set up for that slot. Starting writes the
// choice into the shared `Singleton`, sets up the meta store again and opens a scene according to
// the files the slot has. File names carry the account id and the slot number, so a change of
// `SDKRuntimeData::id` points the same slot at other files.
constexpr std::string_view kSuffix = ".sav";

fs::path InDataFolder(const std::string& name) { return engine::Application::persistentDataPath() / name; }

// With the id "b7" and slot 0 this gives "knwStoryModeMetaDatab7_0.sav". The slot's other files
// are looked up by prefix through `SaveIncrementer`.
std::string UnnumberedMetaFile(int slot) { return LoadStoryGame::MetaPrefix(slot) + std::string(kSuffix); }
std::string UnnumberedTownFile(int slot) { return LoadStoryGame::TownPrefix(slot) + std::string(kSuffix); }

// A missing scene loader counts as not loading, so the callers go on and `LoadSceneNamed` reports
// the problem.
bool SceneIsLoading() { return SceneLoader::main && SceneLoader::main->isLoading; }

void LoadSceneNamed(const std::string& name) {
  if (SceneLoader::main) {
    SceneLoader::main->LoadScene(name, SceneLoader::LoadSceneMode::Single);
  } else {
    engine::Debug::LogError("No scene loader to open " + name);
  }
}

// Without a language manager the key itself is shown, so a label is still filled.
std::string Text(std::string_view key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key); }

void ApplyFont(engine::Transform& transform) {
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform);
}

/// Each hero whose unlock marker the slot holds, with the icon lit and the achievement raised.
struct HeroUnlock {
  Marker marker;
  // A pointer to member, not an image: one constant table serves every entry, and each entry
  // resolves it against itself with `this->*`.
  engine::Ref<engine::Image> LoadStoryGame::*icon;
  const char* achievement;
};
// The array size must follow the rows. A fifth row does not compile while it says 4, and a removed
// row leaves a zeroed one whose null member pointer must not be followed.
constexpr std::array<HeroUnlock, 4> kHeroUnlocks{{
    {Marker::unlockedVuzi, &LoadStoryGame::Zodo, "UnLockedVuzi"},
    {Marker::unlockedVE8, &LoadStoryGame::VE8, "UnLockedVE8"},
    {Marker::unlockedVaduzur, &LoadStoryGame::Vaduzur, "UnLockedVaduzuR"},
    {Marker::unlockedZuvizuvu, &LoadStoryGame::Zuvizuvu, "UnLockedZuvizuvu"},
}};

// A file that is not there is passed over, so callers can list every name a slot might use.
void DeleteIfPresent(const engine::SaveSettings& file) {
  if (engine::SaveStore::FileExists(file)) engine::SaveStore::DeleteFile(file);
}
}  // namespace

// The id keeps the slots of different accounts apart in one data folder: id "b7" and slot 2 give
// "knwStoryModeOverworldb7_2".
std::string LoadStoryGame::TownPrefix(int slot) {
  return "knwStoryModeOverworld" + SDKRuntimeData::id + "_" + std::to_string(slot);
}
std::string LoadStoryGame::MetaPrefix(int slot) {
  return "knwStoryModeMetaData" + SDKRuntimeData::id + "_" + std::to_string(slot);
}

// ---- the entry ----

void LoadStoryGame::Awake() {
  // The entry itself starts the slot; the button on `deleteButton` deletes it.
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { LoadStoryGameCommand(); });
  if (auto* button = deleteButton ? deleteButton->GetComponent<engine::Button>() : nullptr)
    button->onClick.AddListener([this] { ConsiderDelete(); });
}

void LoadStoryGame::Start() {
  // The slot shown is the entry's place in the slot list, not the authored number.
  const engine::Transform* parent = transform().parent();
  // The index is the parent's place among its own siblings, so each entry is expected to sit in a
  // holder of its own. An entry without a parent falls back to `slotNumber`.
  Fill(parent ? parent->GetSiblingIndex() : slotNumber);
}

void LoadStoryGame::Fill(int slot) {
  Singleton* global = Singleton::Instance;
  if (global) {
    global->storyMode = true;
    // Every entry that fills overwrites this shared value, so afterwards it names the last one
    // filled. `StartStory` sets it again before a scene is opened.
    global->storyModeSlot = slot;
  }
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) {
    engine::Debug::LogError("A story slot entry needs the meta-progress store");
    return;
  }
  // Must come before the reads below: the date, the items, the missions and the hero markers are
  // all taken from the shared store, not from a copy per slot.
  meta->SetupMetaData(slot);
  if (!meta->AnyMetaData(slot)) {
    SetupAsNew();
    return;
  }
  if (all) all->SetActive(true);
  if (newGame) newGame->SetActive(false);
  if (storyModeSlotScreenshot) {
    if (auto sprite = SaveManager::LoadImage(SaveManager::StoryScreenshotFileName(slot))) {
      storyModeSlotScreenshot->sprite = sprite;
      // The template's area is a plain backing until the slot has its picture.
      storyModeSlotScreenshot->color = engine::Color::white();
      storyModeSlotScreenshot->transform().SetLocalPosition({0, 0, 0});
      if (auto* rect = storyModeSlotScreenshot->gameObject().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({600, 338});
    }
  }
  // Slots count from 0 in file names and from 1 on screen, so slot 0 is shown as 1.
  if (title) title->SetText(Text("storySave1") + " " + std::to_string(slot + 1));

  _settings = engine::SaveSettings(SaveManager::StoryRunFileName(slot));
  if (description) {
    // This text stays when the slot has no run file or the file cannot be read, because `text` is
    // replaced only after both loads have succeeded. The error is caught here so that the rest of
    // the entry still fills.
    std::string text = Text("storyExplanation");
    try {
      if (engine::SaveStore::FileExists(_settings)) {
        // The run file names the hero and the run by their text keys.
        std::string hero = engine::SaveStore::Load("saveCharName", std::string(), _settings);
        std::string run = engine::SaveStore::Load("saveRunName", std::string(), _settings);
        text = Text(hero) + " - " + Text(run);
      }
    } catch (const engine::SaveError& error) {
      engine::Debug::LogError("The story run of slot " + std::to_string(slot) + " cannot be read: " + error.what());
    }
    description->SetText(text);
  }
  if (time) time->SetText(engine::FormatDateTime(meta->dateTime, "dd/MM/yyyy hh:mm tt"));
  // Without the item manager the total is 0, so 12 discovered items would read "12 / 0".
  const size_t catalogue = DebugItemManager::main ? DebugItemManager::main->item2s.size() : 0;
  if (itemsUnlocked)
    itemsUnlocked->SetText(Text("storySave2") + ": " + std::to_string(meta->itemsDiscovered.size()) + " / " +
                           std::to_string(catalogue));
  if (missionsCompleted)
    missionsCompleted->SetText(Text("storySave3") + ": " + std::to_string(meta->missionsComplete.size()));
  ShowUnlockedHeroes();
  ApplyFont(transform());
}

// Needs a live meta store that is set up for this slot; `Fill` checks the one and does the other
// before calling. The achievement is raised on every fill and not just on the first, and also when
// the entry has no icon for the hero.
void LoadStoryGame::ShowUnlockedHeroes() {
  const MetaProgressSaveManager& meta = *MetaProgressSaveManager::main;
  for (const HeroUnlock& hero : kHeroUnlocks) {
    if (!meta.HasMetaProgressMarker(hero.marker)) continue;
    if (const engine::Ref<engine::Image>& icon = this->*hero.icon) icon->color = engine::Color::white();
    AchievementAbstractor::Instance().ConsiderAchievement(hero.achievement);
  }
}

void LoadStoryGame::SetupAsNew() {
  if (all) all->SetActive(false);
  if (deleteButton) deleteButton->SetActive(false);
  if (newGame) newGame->SetActive(true);
  // Swapping the blocks changes what the layout has to place, so the entry is marked first and the
  // rebuild then runs at once.
  engine::UiSystem::current().MarkLayoutDirty(transform());
  engine::UiSystem::current().RebuildLayouts();
  ApplyFont(transform());
}

void LoadStoryGame::LoadStoryGameCommand() { StartStory(slotNumber); }

// The parameter hides the member of the same name, so everything below follows the slot passed in.
void LoadStoryGame::StartStory(int slotNumber) {
  // A second click while a scene is loading must not change the shared state that the first one
  // set.
  if (SceneIsLoading()) return;
  Singleton* global = Singleton::Instance;
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!global || !meta) {
    engine::Debug::LogError("Story slot " + std::to_string(slotNumber) + " cannot start without the global state");
    return;
  }
  if (SoundManager::main) SoundManager::main->FadeOutAllSongs(1);
  global->saveNumber = -1;
  global->storyMode = true;
  global->storyModeSlot = slotNumber;
  // Repeated although `Fill` did the same, since the store is shared and may by now hold another
  // entry's slot.
  meta->SetupMetaData(slotNumber);

  // The files decide the scene. A run file resumes the run in "Game", even when town files exist
  // too. With neither, the slot is new and begins with the tutorial in "Game". With town files
  // alone it opens "Overworld".
  if (engine::SaveStore::FileExists(engine::SaveSettings(SaveManager::StoryRunFileName(slotNumber)))) {
    global->doTutorial = false;
    global->completedTutorial = true;
    global->loadSave = true;
    global->loadOverworld = true;
    GFLog::Debug("Loading game");
    LoadSceneNamed("Game");
  } else if (SaveIncrementer::GetSaveFilesForSlot(TownPrefix(slotNumber), kSuffix, false).empty()) {
    global->SetCharacter(Singleton::CharacterName::Dadod);
    global->mission = global->tutorialMission;
    global->doTutorial = true;
    global->completedTutorial = false;
    global->runType.reset();
    global->loadOverworld = true;
    LoadSceneNamed("Game");
    // The new story's list is rebuilt to hold just the tutorial mission, or nothing when no
    // tutorial mission is assigned.
    meta->missionsComplete.clear();
    if (global->tutorialMission) meta->missionsComplete.push_back(global->tutorialMission->Stringify());
    GFLog::Debug("没有找到存储的文件，新开存档，进入教程模式");
  } else {
    global->loadOverworld = true;
    GFLog::Debug("Loading overworld");
    LoadSceneNamed("Overworld");
  }
}

void LoadStoryGame::ConsiderDelete() {
  if (SceneIsLoading()) return;
  // The answer comes later, when the entry may be gone, so the callback holds a reference it can
  // test instead of a bare `this`.
  ConfirmationManager::CreateConfirmation(Text("gm69"), Text("gm70"), [entry = engine::Ref<LoadStoryGame>(this)] {
    if (entry) entry->DeleteSave();
  });
}

void LoadStoryGame::DeleteSaveFiles() {
  DeleteStorySaveFile(slotNumber);
  SetupAsNew();
}

// ---- a slot's files ----

void LoadStoryGame::DeleteStorySaveFile(int slotNumber) {
  // An id no save name may hold names no file of this account: nothing is deleted.
  if (!IsValidAccountId(SDKRuntimeData::id)) {
    engine::Debug::LogError("No story slot of the account '" + SDKRuntimeData::id + "' is deleted: the id cannot name a file");
    return;
  }
  // Kept as a bare name, without the folder, so that the loop below can tell the picture from the
  // save files by comparing strings.
  const std::string screenshot = SaveManager::StoryScreenshotFileName(slotNumber);
  std::vector<std::string> files{InDataFolder(UnnumberedMetaFile(slotNumber)).string(),
                                 InDataFolder(SaveManager::StoryRunFileName(slotNumber)).string(), screenshot};
  for (std::string& town : SaveIncrementer::GetSaveFilesForSlot(TownPrefix(slotNumber), kSuffix, true))
    files.push_back(std::move(town));
  GFLog::Debug(std::to_string(files.size()) + " files");
  for (const std::string& file : files) {
    if (file == screenshot) {
      engine::File::Delete(InDataFolder(file));  // a picture, not a save document
    } else {
      DeleteIfPresent(engine::SaveSettings(file));
    }
  }
  SaveIncrementer::DeleteAllSaveFiles(MetaPrefix(slotNumber), kSuffix);
  if (engine::File::Exists(InDataFolder(screenshot))) engine::File::Delete(InDataFolder(screenshot));
}

// A run file or a town file is enough; a slot that holds only meta data answers false.
bool LoadStoryGame::SaveExists(int slotNumber) {
  const std::string run = "knwStoryModeRun" + SDKRuntimeData::id + "_" + std::to_string(slotNumber);
  if (!SaveIncrementer::GetSaveFilesForSlot(run, kSuffix, false).empty()) return true;
  return !SaveIncrementer::GetSaveFilesForSlot(TownPrefix(slotNumber), kSuffix, false).empty();
}

// The town and meta files stay, so the next start of a slot with a town file opens the overworld.
void LoadStoryGame::DeleteStoryRunSave(int slotNumber) {
  DeleteIfPresent(engine::SaveSettings(SaveManager::StoryRunFileName(slotNumber)));
}

void LoadStoryGame::BackupStorySave() {
  const int slot = Singleton::Instance ? Singleton::Instance->storyModeSlot : 0;
  for (const std::string& name : {UnnumberedTownFile(slot), UnnumberedMetaFile(slot)}) {
    const fs::path file = InDataFolder(name);
    // Skipping before the delete keeps the earlier backup when the file itself is missing.
    if (!engine::File::Exists(file)) continue;
    // `concat` changes the path it is called on, hence the copy. It adds no separator, so "x.sav"
    // becomes "x.sav.backup" in the same folder.
    const fs::path backup = fs::path(file).concat(".backup");
    engine::File::Delete(backup);
    if (!engine::File::Copy(file, backup)) engine::Debug::LogWarning("Could not back up " + file.string());
  }
}

void LoadStoryGame::RestoreFromBackup() {
  const int slot = Singleton::Instance ? Singleton::Instance->storyModeSlot : 0;
  for (const std::string& name : {UnnumberedTownFile(slot), UnnumberedMetaFile(slot)}) {
    const fs::path file = InDataFolder(name);
    const fs::path backup = fs::path(file).concat(".backup");
    // Only a missing file is restored; one that exists is never overwritten, even if its backup
    // differs. Town and meta files are decided separately, so one may come from the backup while
    // the other stays as it is.
    if (engine::File::Exists(file) || !engine::File::Exists(backup)) continue;
    if (!engine::File::Copy(backup, file)) engine::Debug::LogWarning("Could not restore " + file.string());
  }
}
