// RunTypeSelector: setting out from the town with the selected card. The start is recorded in
// meta progress, the town saved (the scene waits for the save to end), the town items placed in
// the mission's slots taken out of storage, and the scene "Game" loaded.
#include <algorithm>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "presentation/scene_loader.h"
#include "run/run_type_button.h"
#include "run/run_type_manager.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_save_manager.h"

namespace {

using Marker = MetaProgressSaveManager::Marker;

// Without a language manager the key itself is shown, so a message still appears.
std::string Localised(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

engine::Vector3 CursorPosition() {
  return DigitalCursor::main ? DigitalCursor::main->transform().position() : engine::Vector3{};
}

}  // namespace

void RunTypeSelector::SaveOverworldAndGoAdventuring() {
  if (Singleton* global = Singleton::Instance) {
    // Both flags are cleared before the checks, so they stay cleared even when the start is
    // refused. GoAdventuring2 may set doTutorial again for a tutorial run.
    global->loadSave = false;
    global->doTutorial = false;
  }
  if (!selectedRunTypeButton) {
    engine::Debug::LogWarning("No card chosen to set out with");
    return;
  }
  // A locked card stops here, before any marker is written, so a refused attempt does not count as
  // a run played.
  if (!selectedRunTypeButton->UnlockedRunType()) {
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(Localised("gm78"));
    return;
  }
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    meta->AddMetaProgressMarker(Marker::runsPlayed, 1);
    meta->AddMetaProgressMarker(Marker::firstRunStartedFromOverworld);
    // These two markers record a return to the dungeon after a town event, so each is added only
    // if the event's own marker is already present.
    if (meta->HasMetaProgressMarker(Marker::townRaided)) meta->AddMetaProgressMarker(Marker::returnedToDungeonAfterRaid);
    if (meta->HasMetaProgressMarker(Marker::gaveDadPradasNecklace)) {
      meta->AddMetaProgressMarker(Marker::returnedToDungeonAfterGaveDadNecklace);
    }
  }
  // Started after the markers are set, so they are in place before the town's save begins.
  StartCoroutine(WaitForSave());
}

engine::Coroutine RunTypeSelector::WaitForSave() {
  Overworld_SaveManager* town = engine::FindObjectOfType<Overworld_SaveManager>();
  if (town) town->SaveCommand(false);
  // The pause comes before the first look at isSavingOrLoading, so a flag that is raised slightly
  // late is still noticed by the loop.
  co_await engine::WaitForSeconds(0.25f);
  // The town may be gone with its scene meanwhile: look it up again each frame.
  while (Overworld_SaveManager::main && Overworld_SaveManager::main->isSavingOrLoading) co_await engine::NextFrame();
  // Goes through GoAdventuring rather than straight to the scene change, because the selected card
  // may have changed or gone during the wait and is checked again there.
  GoAdventuring();
}

// With a MenuManager in the scene the start is handed to it; otherwise GoAdventuring2 does the
// work here. A locked card gives a message if there is a menu and has no effect if there is none.
void RunTypeSelector::GoAdventuring() {
  if (!selectedRunTypeButton) return;
  MenuManager* title = engine::FindObjectOfType<MenuManager>();
  if (selectedRunTypeButton->UnlockedRunType()) {
    if (title) {
      title->GoAdventuring();
    } else {
      GoAdventuring2();
    }
  } else if (title) {
    engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
    const engine::Vector3 cursor = CursorPosition();
    // The pop-up is placed in the canvas's own coordinates, so the cursor's world position is
    // converted first. Without a canvas the position is used unconverted.
    const engine::Vector3 local = canvas ? canvas->transform().InverseTransformPoint(cursor) : cursor;
    title->CreatePopUp(Localised("rte3"), {local.x, local.y}, 0.5f);
  }
}

void RunTypeSelector::GoAdventuring2() {
  Singleton* global = Singleton::Instance;
  // Emptied first, so that items from an earlier start are not spawned again.
  if (global) global->otherPrefabObjectsToSpawn = {};
  std::vector<Overworld_InventoryItemButton*> chosen;
  for (Overworld_InventoryItemButton* entry : engine::FindObjectsOfType<Overworld_InventoryItemButton>()) {
    if (entry->item && entry->optionItem) chosen.push_back(entry);
  }
  // A separate pass before anything is removed. If A and B are chosen and only B is refused, a
  // single combined loop would already have taken A out of storage.
  for (Overworld_InventoryItemButton* entry : chosen) {
    if (entry->item->oneOfAKindType != Item2::OneOfAKindType::OneTotal) continue;
    if (PopUpManager::main) {
      const engine::Vector3 at = entry->transform().position();
      PopUpManager::main->CreatePopUp("This item cannot be taken", {at.x, at.y});
    }
    return;  // the hero stays in the town, storage untouched
  }
  for (Overworld_InventoryItemButton* entry : chosen) {
    engine::GameObject& object = entry->item->gameObject();
    if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
      const std::string name = Item2::GetDisplayName(object.name);
      // Erases one entry per chosen item: with three stored copies of a name and one chosen, two
      // remain.
      if (const auto stored = std::find(meta->storedItems.begin(), meta->storedItems.end(), name);
          stored != meta->storedItems.end()) {
        meta->storedItems.erase(stored);
      }
    }
    // Handed over even if no stored entry of that name was found.
    if (global) global->otherPrefabObjectsToSpawn.emplace_back(&object);
  }
  // Comes before the scene is loaded and after SaveOverworldAndGoAdventuring cleared doTutorial,
  // so a run type with this property turns the tutorial back on.
  if (global && RunTypeManager::CheckForRunPropertyInRunType(RunType::RunProperty::Type::doTutorial, global->runType.get())) {
    global->doTutorial = true;
    global->completedTutorial = false;
  }
  if (SceneLoader::main) {
    SceneLoader::main->LoadScene("Game", SceneLoader::LoadSceneMode::Single);
  } else {
    engine::Debug::LogError("No scene loader to set out for the dungeon");
  }
}
