// TownHallButton: the town hall's choice of a joined research building.
#include "town/town_hall_button.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_structure.h"

void TownHallButton::Awake() {
  // The listener holds a plain pointer to this component, which sits on the same object as the
  // button.
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { TownHallButtonPressed(); });
}

// Goes from the enclosing window to the launcher it belongs to, and from there to the structure on
// the launcher's object. If a link is absent, townHallStructure stays unset and a press ends in a
// warning.
void TownHallButton::Start() {
  parentBuildingInterface = GetComponentInParent<Overworld_BuildingInterface>();
  if (parentBuildingInterface && parentBuildingInterface->overworld_BuildingInterfaceLauncher) {
    townHallStructure = parentBuildingInterface->overworld_BuildingInterfaceLauncher->GetComponent<Overworld_Structure>();
  }
  SetSelector(false);
}

// Either of two things shows the button: its building's display name is among the discovered ones,
// or a launcher in the list opens the same window template. The launchers are dereferenced
// unchecked, so the list must hold no nulls.
bool TownHallButton::IsVisible(const std::vector<Overworld_BuildingInterfaceLauncher*>& allLaunchers) const {
  if (!myBuildingInterface) return false;
  if (const MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    const std::string name = Item2::GetDisplayName(myBuildingInterface->name);
    const auto& discovered = meta->researchBuildingsDiscovered;
    if (std::find(discovered.begin(), discovered.end(), name) != discovered.end()) return true;
  }
  return std::any_of(allLaunchers.begin(), allLaunchers.end(), [this](const Overworld_BuildingInterfaceLauncher* launcher) {
    return launcher->buildingInterfacePrefab.get() == myBuildingInterface.get();
  });
}

void TownHallButton::SetSelector(bool visible) {
  if (selector) selector->SetActive(visible);
}

void TownHallButton::TownHallButtonPressed() {
  if (engine::Transform* parent = transform().parent()) {
    // The search under the parent also finds this button, so its own selector can be switched on
    // only after the loop.
    for (TownHallButton* sibling : parent->gameObject().GetComponentsInChildren<TownHallButton>(true)) sibling->SetSelector(false);
  }
  SetSelector(true);
  if (!myBuildingInterface || !parentBuildingInterface) return;
  const std::string name = myBuildingInterface->name;
  parentBuildingInterface->SetBuildingText(name);
  engine::Debug::Log("Searching for: " + name);
  if (townHallStructure) {
    for (Overworld_Structure* connected : townHallStructure->connectedStructuresViaPath) {
      const auto* launcher = connected ? connected->GetComponent<Overworld_BuildingInterfaceLauncher>() : nullptr;
      if (!launcher || !launcher->buildingInterfacePrefab) continue;
      engine::Debug::Log("Found: " + launcher->buildingInterfacePrefab->name);
      // Templates are compared by identity, not by name. The first joined match wins and returns,
      // which skips the warning below.
      if (launcher->buildingInterfacePrefab.get() != myBuildingInterface.get()) continue;
      engine::Debug::Log("Matched: " + name);
      myStructure = connected;
      SetupResearches();
      return;
    }
  }
  const auto launchers = engine::FindObjectsOfType<Overworld_BuildingInterfaceLauncher>();
  const bool exists = std::any_of(launchers.begin(), launchers.end(), [this](const Overworld_BuildingInterfaceLauncher* launcher) {
    return launcher->buildingInterfacePrefab.get() == myBuildingInterface.get();
  });
  // The second message means such a building stands but none was found joined by path; the first
  // means none was found at all.
  const char* key = exists ? "townHallError2" : "townHallError1";
  parentBuildingInterface->SetupWarning(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key);
}

void TownHallButton::SetupResearches() {
  if (!parentBuildingInterface || !myStructure) return;
  parentBuildingInterface->currentEfficiencyBonus = myStructure->currentEfficiencyBonus;
  parentBuildingInterface->SetEfficiencyText(myStructure->currentEfficiencyBonus);
  // Efficiency comes from the placed building, but the researches come from the window template.
  // Relies on the press handler having checked myBuildingInterface.
  if (const auto* kind = myBuildingInterface->GetComponent<Overworld_BuildingInterface>()) parentBuildingInterface->researches = kind->researches;
  parentBuildingInterface->SetupResearches();
}
