/*
 * Carries out one of seven town changes chosen by actionType and remembers the announcement window
 * it may have opened. Read fills in the fields, Start dispatches on the type and leaves structures
 * and tiles to AddBuilding, and StillRuns then waits on the window unless skip is set. The town,
 * catalogue, tutorials and save manager are each tested before use, so an absent one just leaves
 * its part out.
 */
#include "town_people/actions/perform_special_action.h"

#include <stdexcept>

#include "heroes/authored_fields.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town/overworld_tutorials.h"
#include "town/selling_tile.h"
#include "town_people/conditions/dialogue_template_names.h"

template <>
struct EnumNames<PerformSpecialAction::ActionType> {
  // Keep these in the order of the enumerators: "PulseBuild" is at index 3, as
  // ActionType::PulseBuild has the value 3.
  static constexpr std::array<std::string_view, 7> names{"EnableRunButton", "AddBuilding",     "OpenInterface", "PulseBuild",
                                                         "UnlockCharacter", "UnlockCostume", "PulseDestroy"};
};

std::unique_ptr<PerformSpecialAction> PerformSpecialAction::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<PerformSpecialAction>();
  authored::Fields fields(json);
  fields.Read("actionType", action->actionType);
  fields.With("genericObject", [&](const engine::OrderedJson& name) { action->genericObject = &DialogueTemplateNames::Template(name); });
  fields.Read("character", action->character);
  fields.With("costume", [&](const engine::OrderedJson& name) {
    action->costume = engine::AnimationLibrary::current().Controller(name.get<std::string>());
    // A wrong costume name fails while the conversation is being read, instead of leaving an empty
    // costume that Start would pass over silently.
    if (!action->costume) throw std::invalid_argument("no costume named " + name.dump());
  });
  fields.Done();
  return action;
}

void PerformSpecialAction::AddBuilding() {
  Overworld_BuildingManager* catalogue = Overworld_BuildingManager::main;
  Overworld_Manager* town = Overworld_Manager::main;
  // Something already unlocked gets no second announcement. On a first use window is then still
  // empty, so Start sets skip.
  if (!genericObject || !catalogue || catalogue->BuildingUnlocked(*genericObject)) return;
  // The structure test comes first, so an object carrying both components is treated as a
  // structure. A structure is added as the template itself, a tile by its name.
  if (auto* structure = genericObject->GetComponent<Overworld_Structure>()) {
    catalogue->AddBuilding(*genericObject);
    if (town) window = town->OpenNewConstructionWindow(*structure);
  } else if (auto* tile = genericObject->GetComponent<SellingTile>()) {
    catalogue->AddTile(genericObject->name);
    if (town) window = town->OpenNewConstructionWindow(*tile);
  }
}

void PerformSpecialAction::Start(engine::DialogueController&) {
  Overworld_Manager* town = Overworld_Manager::main;
  OverworldTutorials* tutorials = engine::FindObjectOfType<OverworldTutorials>();
  switch (actionType) {
    case ActionType::EnableRunButton:
      if (town) town->EnableRunButton();
      break;
    case ActionType::AddBuilding:
      AddBuilding();
      break;
    case ActionType::OpenInterface:
      // The building windows come with the town's research; until the launcher opens one there
      // is nothing to wait for.
      break;
    case ActionType::PulseBuild:
      if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->PulseBuildings();
      if (tutorials) tutorials->ShowBuildStoreTutorial(true);
      break;
    case ActionType::UnlockCharacter:
      if (town) window = town->OpenNewCharacterWindow(character);
      break;
    case ActionType::UnlockCostume:
      // Unlocking and announcing are checked separately: without a town the costume is still
      // unlocked, and without a save manager it is still announced.
      if (costume && MetaProgressSaveManager::main) MetaProgressSaveManager::main->UnlockCostume(*costume);
      if (costume && town) window = town->OpenNewCostumeWindow(costume);
      break;
    case ActionType::PulseDestroy:
      if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->PulseDestroy();
      if (tutorials) tutorials->ShowDestroyStoreTutorial(true);
      break;
  }
  // Decided by the window, not by the type: a first PulseBuild leaves window empty, so skip
  // becomes true and StillRuns returns false at once.
  if (!window) skip = true;
}
