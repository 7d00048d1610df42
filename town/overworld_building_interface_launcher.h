#pragma once
// Overworld_BuildingInterfaceLauncher: the part of a usable town structure that the hero uses:
// it opens the building's window (research, grinding), keeps the items put into the building
// and shows the exclamation mark while new research waits there.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "town_people/overworld_interactive_object.h"

class Overworld_BuildingInterfaceLauncher
    : public engine::Cloneable<Overworld_BuildingInterfaceLauncher, Overworld_InteractiveObject> {
 public:
  engine::Ref<engine::GameObject> buildingInterfacePrefab, backUpBuildingInterfacePrefab;
  /// The items put into the building: its item storage's saved list when it has one.
  std::vector<std::string> storedItems;
  /// The mark shown while a research is available.
  engine::Ref<engine::GameObject> exclamation;

  void Interact() override;
  /// The building's window, or none (a researcher's opens none).
  engine::GameObject* OpenInterface();
  void CloseInterface();
  void ChangeInterface() { buildingInterfacePrefab = backUpBuildingInterfacePrefab; }
  /// The building's items go back into town storage, in order.
  void AddAllItemsToInventory();
  [[nodiscard]] bool IsEmpty() { return Items().empty(); }
  [[nodiscard]] bool DetermineIfResearchIsAvailableBool();
  /// Shows the mark while a research waits.
  void DetermineIfResearchIsAvailable();
  /// How many of the building's researches are complete.
  [[nodiscard]] int DetermineCompleteResearch() const;
  /// The list the building's window shows: its item storage's, saved with the town, or its own.
  std::vector<std::string>& Items();
};
