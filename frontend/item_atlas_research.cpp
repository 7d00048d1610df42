// ItemAtlas: which open town research asks for an item.
#include <algorithm>

#include "frontend/item_atlas.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "saves/meta_progress_save_manager.h"

// Rebuilds overworldResearch from the windows, then gathers the available, unfinished researches
// of the discovered buildings. The result points into each building's researches vector, so it
// must not be kept once such a vector changes.
ItemAtlas::Researches ItemAtlas::OpenResearches() {
  overworldResearch.clear();
  for (const auto& window : overworldResearchUI) {
    if (auto* building = window ? window->GetComponent<Overworld_BuildingInterface>() : nullptr) overworldResearch.push_back(building);
  }
  Researches open;
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Without saved progress no building counts as discovered, but overworldResearch has been
  // refreshed all the same.
  if (!meta) return open;
  const auto& discovered = meta->researchBuildingsDiscovered;
  for (Overworld_BuildingInterface* building : overworldResearch) {
    const std::string name = Item2::GetDisplayName(building->gameObject().name);
    if (std::find(discovered.begin(), discovered.end(), name) == discovered.end()) continue;
    for (Overworld_BuildingInterface::Research& research : building->researches) {
      // Loaded first so that the two tests below judge the loaded state.
      research.Load(nullptr);
      if (!research.Available() || research.IsComplete()) continue;
      // Written onto the research itself, so whoever holds the returned pointer has its building's
      // sprite and name.
      research.launcherSprite = building->launcherSpriteDefault;
      research.launcherName = name;
      open.push_back(&research);
    }
  }
  return open;
}

// Sorts the open researches into those that name the item and those that ask for its type. One
// research can land in both lists. The open list is a parameter, so a single OpenResearches call
// can serve many items.
void ItemAtlas::MatchResearch(const Item2& itemToCheck, const Researches& open, Researches& researchesSpecific,
                              Researches& researchesGeneral) {
  researchesSpecific.clear();
  researchesGeneral.clear();
  const std::string name = Item2::GetDisplayName(itemToCheck.gameObject().name);
  for (Overworld_BuildingInterface::Research* research : open) {
    const bool named = std::any_of(research->itemsRequired.begin(), research->itemsRequired.end(), [&](const auto& required) {
      return required && Item2::GetDisplayName(required->name) == name;
    });
    if (named) researchesSpecific.push_back(research);
    for (size_t i = 0; i < research->itemTypesRequired.size(); ++i) {
      // Rarities pair with types by index, and a type without a partner asks for Common: with two
      // types and one rarity, the second type has Common as its minimum.
      const Item2::Rarity least = i < research->itemRaritiesRequired.size() ? research->itemRaritiesRequired[i] : Item2::Rarity::Common;
      const auto& types = itemToCheck.itemType;
      if (std::find(types.begin(), types.end(), research->itemTypesRequired[i]) != types.end() && itemToCheck.rarity >= least) {
        researchesGeneral.push_back(research);
        break;  // once
      }
    }
  }
}

void ItemAtlas::FindResearch(const Item2& itemToCheck, Researches& researchesSpecific, Researches& researchesGeneral) {
  MatchResearch(itemToCheck, OpenResearches(), researchesSpecific, researchesGeneral);
}
