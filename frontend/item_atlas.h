#pragma once
// ItemAtlas: the encyclopedia window of the run screen. So far its closing and its research
// lookup, which item cards, the item menu and the town storage share (the storage takes the open
// research once per pass over its list); its pages come with the front end.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "town/overworld_building_interface.h"

class Item2;

class ItemAtlas : public engine::Cloneable<ItemAtlas> {
 public:
  using Researches = std::vector<const Overworld_BuildingInterface::Research*>;

  /// The research windows of the town's buildings.
  std::vector<engine::Ref<engine::GameObject>> overworldResearchUI;

  /// Closes the window once.
  void EndEvent();

  /// Filled by `FindResearch`: the building windows of `overworldResearchUI`.
  std::vector<Overworld_BuildingInterface*> overworldResearch;

  /// The open research that asks for the item: `specific` names this very item, `general`
  /// accepts it by type and rarity.
  void FindResearch(const Item2& itemToCheck, Researches& researchesSpecific, Researches& researchesGeneral);
  /// The researches still open in the discovered research buildings, loaded: available and not
  /// complete. Callers checking many items take this once and match each item against it.
  [[nodiscard]] Researches OpenResearches();
  /// Which of `open` ask for the item, as `FindResearch` sorts them.
  static void MatchResearch(const Item2& itemToCheck, const Researches& open, Researches& researchesSpecific,
                            Researches& researchesGeneral);

 private:
  bool ended_ = false;
};
