#pragma once
// Overworld_BuildingInterfaceLauncher: opens a building's window (research, grinding) and shows
// the exclamation mark while something new waits there. So far what structures ask of it.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class Overworld_BuildingInterfaceLauncher : public engine::Cloneable<Overworld_BuildingInterfaceLauncher> {
 public:
  /// The mark shown while a research is available.
  engine::Ref<engine::GameObject> exclamation;

  /// The building's items go back into town storage.
  void AddAllItemsToInventory();
  /// Shows the mark while a research waits.
  void DetermineIfResearchIsAvailable();
  /// How many of the building window's researches are complete; 0 while the launcher has no
  /// window (the research windows come with the town's buildings).
  [[nodiscard]] int DetermineCompleteResearch() const { return 0; }
};
