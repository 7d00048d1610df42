// Overworld_SaveManager: the town's save entry, the save with its guard, and its lifecycle.
#include "town/overworld_save_manager.h"

#include <exception>
#include <string>
#include <vector>

#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "platform/render/camera.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/load_story_game.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_incrementer.h"
#include "saves/save_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town/tilemap_custom_saver.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"

namespace {
namespace SaveStore = engine::SaveStore;
using Marker = MetaProgressSaveManager::Marker;

constexpr std::string_view kSuffix = ".sav";

// Falls back to slot 0 when there is no Singleton.
int StorySlot() { return Singleton::Instance ? Singleton::Instance->storyModeSlot : 0; }

void ShowPopUp(std::string_view text) {
  if (PopUpManager::main) PopUpManager::main->CreatePopUp(text);
}

/// The error box and the pop-up of a save that could not be made.
void ShowSaveError(std::string_view error, std::string_view popUp) {
  if (Singleton::Instance) Singleton::Instance->ShowErrorMessage(error);
  ShowPopUp(popUp);
}
}  // namespace

// Each entry stands between colons as a name, a plus sign and three numbers in brackets, so
// neighbouring entries meet in a double colon. The pieces are joined into one string and some
// break inside an entry, so the spaces at their ends belong to the text.
const std::string_view Overworld_SaveManager::kDefaultLayout =
    ":RUBBLE E+(2.00, 22.50, 21.60)::RUBBLE B+(21.00, 0.50, 0.00)::RUBBLE A+(16.50, -9.50, -10.99)::RUBBLE B+(16.50, "
    "4.50, 4.01)::RUBBLE A+(21.50, 14.50, 13.01)::RUBBLE A+(-13.50, 15.50, 14.01)::RUBBLE C+(19.00, 11.50, "
    "11.00)::RUBBLE C+(6.00, -12.50, -13.00)::RUBBLE C+(14.00, 1.50, 1.00)::RUBBLE C+(-16.00, 12.50, 12.00)::RUBBLE "
    "C+(-11.00, 13.50, 13.00)::RUBBLE C+(-21.00, 20.50, 20.00)::RUBBLE A+(2.50, -10.50, -11.99)::RUBBLE C+(-12.00, "
    "-14.50, -15.00)::RUBBLE E+(-9.00, -14.50, -15.40)::RUBBLE C+(-9.00, -12.50, -13.00)::RUBBLE A+(6.50, 11.50, "
    "10.01)::RUBBLE A+(34.50, 11.50, 10.01)::RUBBLE C+(-14.00, 3.50, 3.00)::RUBBLE C+(-20.00, 4.50, 4.00)::RUBBLE "
    "C+(4.00, 9.50, 9.00)::RUBBLE A+(20.50, -19.50, -20.99)::RUBBLE A+(30.50, 4.50, 3.01)::RUBBLE E+(1.00, -16.50, "
    "-17.40)::RUBBLE A+(6.50, -21.50, -22.99)::RUBBLE E+(34.00, -5.50, -6.40)::RUBBLE A+(-17.50, -5.50, "
    "-6.99)::RUBBLE D+(17.00, 22.50, 21.60)::SHOP RUBBLE+(-2.50, 7.50, 6.06)::RUBBLE A+(-9.50, -7.50, -8.99)::RUBBLE "
    "E+(0.00, 15.50, 14.60)::RUBBLE B+(-8.50, 20.50, 20.01)::RUBBLE D+(-13.00, -4.50, -5.40)::RUBBLE D+(-9.00, -16.50, "
    "-17.40)::RUBBLE D+(5.00, -17.50, -18.40):";

std::string Overworld_SaveManager::SlotPrefix() { return LoadStoryGame::TownPrefix(StorySlot()); }

void Overworld_SaveManager::Awake() { main = this; }

void Overworld_SaveManager::OnDestroy() {
  // Clears the pointer only while it is still this one, so a manager destroyed after its successor
  // woke does not unset the successor.
  if (main == this) main = nullptr;
}

void Overworld_SaveManager::Start() {
  if (Overworld_Manager* town = Overworld_Manager::main; town && town->noOnClick) town->noOnClick->SetActive(false);
  // Begins as the plain slot prefix with the suffix; each successful WriteTownFile then points it
  // at the file just written.
  settings.path = engine::Application::persistentDataPath() / (SlotPrefix() + std::string(kSuffix));
  LoadOverworldIncrementing();
}

void Overworld_SaveManager::Update() {
  if (!Singleton::Instance || !Singleton::Instance->developmentMode) return;
  // The flags act as one-time requests, lowered before the call so that each runs once. When both
  // are set, the save comes before the load in the same frame.
  if (save) {
    save = false;
    Save();
  }
  if (load) {
    load = false;
    LoadOverworldIncrementing();
  }
}

// The hero is stopped and the card removed even when the save is then refused. A save that cannot
// be stopped skips both conditions; otherwise the mission menu must be unlocked and no locked
// conversation may be running. Without a meta-progress manager the menu counts as locked, so a
// stoppable save ends in the "gm3" message.
void Overworld_SaveManager::SaveCommand(bool canBeStopped) {
  if (Overworld_CardManager::main) {
    if (Overworld_Dadod::main) Overworld_Dadod::main->StopMoving();
    Overworld_CardManager::main->RemoveCard();
  }
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const bool missionMenuUnlocked = meta && meta->HasMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu);
  const bool inLockedConversation =
      Overworld_ConversationManager::main && Overworld_ConversationManager::main->InLockedConversation();
  if (!canBeStopped || (missionMenuUnlocked && !inLockedConversation)) {
    Save();
  } else if (LangaugeManager::main) {
    ShowPopUp(LangaugeManager::main->GetTextByKey("gm3"));
  }
}

// The writing happens within this call; the guard outlasts it by about a second to space saves
// out. Requests in that time share one flag, so three of them lead to one further save.
void Overworld_SaveManager::Save() {
  if (isSavingOrLoading) {
    savePending_ = true;  // made once the guard ends
    return;
  }
  isSavingOrLoading = true;
  StopCoroutine(savingCoroutine);
  // Started before the writing, so the early return on failure still leaves a coroutine that will
  // lift the guard.
  savingCoroutine = StartCoroutine(SaveRestricted());
  // The town first: the slot is committed (its run save gone, its meta progress written) only
  // once the town that goes with it is on disk.
  if (!WriteTownFile()) return;
  CommitSlot(StorySlot());
  if (LangaugeManager::main) ShowPopUp(LangaugeManager::main->GetTextByKey("gm41"));
}

engine::Coroutine Overworld_SaveManager::SaveRestricted() {
  co_await engine::WaitForSeconds(1);
  // Lowered before the pending save is made; otherwise Save would find the guard up and merely
  // mark itself pending again.
  isSavingOrLoading = false;
  if (savePending_) {
    savePending_ = false;
    savingCoroutine = {};  // this guard is ending: the new save starts its own
    Save();
  }
}

// Converts and checks everything first, builds the file in the memory cache, then flushes it to
// disk. It returns true only after the flush, which is what lets Save commit the slot.
bool Overworld_SaveManager::WriteTownFile() {
  const std::string prefix = SlotPrefix();
  const std::string name =
      SaveIncrementer::GetFilenameForSlot(SaveIncrementer::GetSaveFilesForSlot(prefix, kSuffix, false), prefix, kSuffix, true);
  const engine::SaveSettings memory(engine::Application::persistentDataPath() / name, engine::SaveLocation::Cache);
  engine::Debug::LogWarning("保存地址" + memory.path.string());

  engine::Vector2Int size, origin;
  // The call also fills size and origin, which are used only once the text is known to exist.
  const std::optional<std::string> tiles = tilemapCustomSaver ? tilemapCustomSaver->ConvertToString(size, origin) : std::nullopt;
  if (!tiles) {
    ShowSaveError("Could not convert tilemap to string", "Could not save your town - couldn't convert tiles");
    return false;
  }
  // One zero side is enough to refuse: a 0x12 map has no cells to restore.
  if (size.x == 0 || size.y == 0) {
    ShowSaveError("Unusable tilemap size " + std::to_string(size.x) + "x" + std::to_string(size.y),
                  "Could not save your town - unusable tilemap size");
    return false;
  }
  const std::optional<std::string> structures =
      buildingsLayer && tilemapCustomSaver ? tilemapCustomSaver->ConvertStructuresToString(*buildingsLayer) : std::nullopt;
  if (!structures) {
    ShowSaveError("Structure string evaluated to null", "Could not save your town - couldn't convert buildings");
    return false;
  }

  // Declared outside the try block because the bytes are kept as the backup after it.
  std::vector<std::uint8_t> bytes;
  try {
    SaveStore::DeleteFile(memory);  // built from nothing: no key of an earlier file stays
    SaveStore::Save("buildingsStoredAsStrings", *structures, memory);
    SaveStore::Save("tilemapLayer", *tiles, memory);
    SaveStore::Save("tilemapLayerX", size.x, memory);
    SaveStore::Save("tilemapLayerY", size.y, memory);
    SaveStore::Save("tilemapLayerXOrigin", origin.x, memory);
    SaveStore::Save("tilemapLayerYOrigin", origin.y, memory);
    // Read while the cached file still exists, since it is deleted right after the flush.
    bytes = SaveStore::LoadRawBytes(memory);
  } catch (const std::exception& error) {
    // Drops the half-built cache file; nothing has been flushed to disk at this point.
    SaveStore::DeleteFile(memory);
    ShowSaveError(std::string("An error occurred while saving: ") + error.what(),
                  "Could not save your town - an error occurred with Saving System");
    return false;
  }
  const bool flushed = SaveIncrementer::FlushToDisk(memory, true);  // shows "gm18" when it fails
  SaveStore::DeleteFile(memory);
  if (!flushed) return false;  // the previous file and memory copy stay
  settings = engine::SaveSettings(memory.path);
  // Replaced only after a successful flush, so the backup matches a town that reached the disk.
  if (Singleton::Instance) Singleton::Instance->townSaveBackup = std::move(bytes);
  return true;
}

// Save calls this only after WriteTownFile succeeds, so a failed town save leaves the run save in
// place.
void Overworld_SaveManager::CommitSlot(int slot) {
  LoadStoryGame::DeleteStoryRunSave(slot);
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    // Selects the slot before SaveAll writes the meta progress.
    meta->SetupSettings(slot, false);
    meta->SaveAll();
  }
  if (screenshotCamera) SaveManager::SaveImage(*screenshotCamera, slot);
}

void Overworld_SaveManager::RemoveOutOfBoundsBuildings() {
  // A copy of the shared list is walked, so a deletion that takes a structure off that list cannot
  // disturb the loop.
  const std::vector<Overworld_Structure*> standing = Overworld_Structure::structures;
  for (Overworld_Structure* structure : standing) {
    if (structure->IsOutOfBOunds()) structure->NaturalDelete();
  }
}
