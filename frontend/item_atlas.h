#pragma once
// ItemAtlas: the encyclopedia window of the run screen. So far its closing and its research
// lookup, which item cards, the item menu and the town storage share; its pages come with the
// front end.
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

  /// The open research that asks for the item: `specific` names this very item, `general`
  /// accepts it by type and rarity. A research names what it asks for with the town's research
  /// records; until they exist no research asks for any item, and both lists stay empty.
  void FindResearch(const Item2& itemToCheck, Researches& researchesSpecific, Researches& researchesGeneral) const {
    (void)itemToCheck;
    researchesSpecific.clear();
    researchesGeneral.clear();
  }

 private:
  bool ended_ = false;
};
