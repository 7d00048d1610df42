// MetaProgressSaveManager: research progress and completion.
//
// A research's progress string is its name, one cost character per part of its price ("1" paid,
// "0" not yet) and a final "!" when it is a favourite; its completion entry is its item's name.
#include <algorithm>
#include <cstdlib>

#include "frontend/item_atlas.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_manager.h"

namespace {

/// The cost characters of a progress string after `nameLength` characters of name, without the
/// favourite mark; none when the rest is not of that form.
std::optional<std::string_view> CostCharacters(std::string_view entry, std::size_t nameLength) {
  // substr throws when the name is longer than the entry, so callers check starts_with first. With
  // the name "Iron", "Iron101!" leaves "101!" and yields "101", while "Iron Sword" leaves " Sword"
  // and yields nothing.
  std::string_view costs = entry.substr(nameLength);
  if (costs.ends_with('!')) costs.remove_suffix(1);
  if (costs.find_first_not_of("01") != std::string_view::npos) return std::nullopt;
  return costs;
}

/// The entry is the progress string of the research of that name.
bool IsProgressStringOf(std::string_view entry, std::string_view name) {
  // A bare name matches too, because an empty cost part is still valid; the check on the rest
  // keeps a longer name that merely begins with this one from matching.
  return entry.starts_with(name) && CostCharacters(entry, name.size()).has_value();
}

// An empty string counts as paid, so an entry without cost characters passes.
bool FullyPaid(std::string_view costs) { return costs.find('0') == std::string_view::npos; }

}  // namespace

// The item's name wins, then the first non-null mission's, then the research's own.
// GetResearchesComplete matches stored strings by this name, so another order would leave saved
// entries unmatched.
std::string MetaProgressSaveManager::Research::ResearchName() const {
  if (item) return item->name;
  for (const std::shared_ptr<Missions>& mission : assetsToUnlock) {
    if (mission) return mission->name;
  }
  return name;
}

// Keeps one progress string per name by overwriting the first match: with "Iron100" stored, saving
// "Iron110" replaces it in place. nameAndValues must itself begin with the name, or later lookups
// will not find it.
void MetaProgressSaveManager::AddNewResearch(const std::string& name, const std::string& nameAndValues) {
  const auto entry = std::find_if(researchNamesComplete.begin(), researchNamesComplete.end(),
                                  [&](const std::string& stored) { return IsProgressStringOf(stored, name); });
  if (entry != researchNamesComplete.end()) {
    *entry = nameAndValues;
  } else {
    researchNamesComplete.push_back(nameAndValues);
  }
}

// Returns a copy of the stored string, or an empty string when no progress was saved.
std::string MetaProgressSaveManager::GetNewResearch(const std::string& name) const {
  const auto entry = std::find_if(researchNamesComplete.begin(), researchNamesComplete.end(),
                                  [&](const std::string& stored) { return IsProgressStringOf(stored, name); });
  return entry != researchNamesComplete.end() ? *entry : std::string();
}

int MetaProgressSaveManager::GetResearchesComplete() const {
  const std::vector<Research>* researches = researchList ? &researchList->researchList : nullptr;
  const auto complete = [&](const std::string& entry) {
    if (researches) {
      // This pass covers the whole list before any cost is parsed, so an item whose own name ends
      // in "0" is counted as complete instead of being read as an unpaid part of a shorter name.
      for (const Research& research : *researches) {
        if (research.item && research.item->name == entry) return true;  // a completion entry
      }
      for (const Research& research : *researches) {
        const std::string name = research.ResearchName();
        if (!entry.starts_with(name)) continue;
        // The first research whose name fits decides: "Iron10" has the costs "10" and is not
        // complete, "Iron11!" is.
        if (const auto costs = CostCharacters(entry, name.size())) return FullyPaid(*costs);
      }
    }
    // An entry of no research listed: its cost characters are the trailing "0"s and "1"s.
    std::string_view text = entry;
    if (text.ends_with('!')) text.remove_suffix(1);
    // When the text is nothing but "0" and "1", the search returns npos and adding 1 wraps to 0,
    // so all of it is taken as costs. "Lamp110" gives 4 and the costs "110", which are not fully
    // paid; plain "Lamp" has no costs and counts.
    const std::size_t costsStart = text.find_last_not_of("01") + 1;
    return FullyPaid(text.substr(costsStart));
  };
  return int(std::count_if(researchNamesComplete.begin(), researchNamesComplete.end(), complete));
}

// Sums the researches of every building window in the atlas. Callers must handle -1 apart from 0,
// which means that nothing is offered.
int MetaProgressSaveManager::GetAllResearches() const {
  if (!itemAtlas) {
    engine::Debug::LogError("itemAtlas is null");
    return -1;  // the number offered is unknown
  }
  int offered = 0;
  for (const engine::Ref<engine::GameObject>& window : itemAtlas->overworldResearchUI) {
    if (!window) {
      engine::Debug::LogError("Encountered null in itemAtlas.overworldResearchUI");
      continue;
    }
    if (const auto* building = window->GetComponent<Overworld_BuildingInterface>()) {
      offered += int(building->researches.size());
    }
  }
  return offered;
}

// Compares display names on both sides and returns the first match; a research without an item
// cannot be found here. The pointer leads into the shared list, so it holds only until that list
// is resized or replaced.
MetaProgressSaveManager::Research* MetaProgressSaveManager::GetResearch(const std::string& itemName) const {
  if (!researchList) return nullptr;
  const std::string wanted = Item2::GetDisplayName(itemName);
  for (Research& research : researchList->researchList) {
    if (!research.item || research.item->name.empty() || Item2::GetDisplayName(research.item->name) != wanted) continue;
    // This changes the listed research itself, although the method is const: a cost of -3 becomes
    // 3 and stays so. Repeating it alters nothing.
    for (Overworld_ResourceManager::Resource& cost : research.resources) cost.amount = std::abs(cost.amount);
    return &research;
  }
  return nullptr;
}

// Looks for the exact item name, so a fully paid progress string such as "Iron11" does not count
// here, although GetResearchesComplete counts it.
bool MetaProgressSaveManager::ResearchComplete(const Research& research) const {
  return research.item &&
         std::find(researchNamesComplete.begin(), researchNamesComplete.end(), research.item->name) !=
             researchNamesComplete.end();
}

// Meant to run once per research: the item's name is appended without a search for an earlier one,
// and GetResearchesComplete counts entries, not names.
void MetaProgressSaveManager::CompleteResearch(const Research& research) {
  if (research.item) researchNamesComplete.push_back(research.item->name);
  AddMetaProgressMarker(research.metaProgressMarker);
  if (!research.objsToUnlock.empty()) {
    std::vector<Item2*> unlocked;
    for (const engine::Ref<engine::GameObject>& object : research.objsToUnlock) {
      if (Item2* item = object ? object->GetComponent<Item2>() : nullptr) unlocked.push_back(item);
    }
    UnlockItems(unlocked);
    // Without a town manager the unlocks are still recorded; only the window is left out.
    if (Overworld_Manager::main) Overworld_Manager::main->OpenNewItemsWindow(unlocked);
  }
  for (const std::shared_ptr<Missions>& mission : research.assetsToUnlock) {
    // A mission already unlocked is neither stored again nor announced again.
    if (!mission || std::find(missionsUnlocked.begin(), missionsUnlocked.end(), mission->name) != missionsUnlocked.end())
      continue;
    missionsUnlocked.push_back(mission->name);
    if (Overworld_Manager::main) Overworld_Manager::main->OpenNewMissionWindow(mission);
  }
}
