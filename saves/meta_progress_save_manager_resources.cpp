// MetaProgressSaveManager: the town's resources, its yield per run and its population.
#include <algorithm>
#include <cmath>

#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_npc.h"

namespace {

using ResourceType = Overworld_ResourceManager::ResourceType;

/// Rounds half to even, as the town's amounts are rounded.
int RoundHalfToEven(float value) { return int(std::nearbyint(value)); }

}  // namespace

// A resource with no entry reads as 0, the same as one that is used up.
int MetaProgressSaveManager::GetResourceAmount(ResourceType type) const {
  const auto found = std::find_if(resources.begin(), resources.end(),
                                  [type](const Overworld_ResourceManager::Resource& r) { return r.type == type; });
  return found != resources.end() ? found->amount : 0;
}

// Appends a zero entry without looking for one of the same type, so the list has to be cleared
// before the types are added again.
void MetaProgressSaveManager::AddResource(ResourceType type) { resourcesToAdd.push_back({type, 0, 0.0f}); }

// Adds into the list passed in, creating entries for missing types: 5 food plus an addition of 3
// gives 8. Only the amount is used; the efficiency bonus of an addition is not applied here.
void MetaProgressSaveManager::AddResourcesToResourceList(const std::vector<ResourceToAdd>& resourceToAdds,
                                                         std::vector<Overworld_ResourceManager::Resource>& resources) {
  for (const ResourceToAdd& add : resourceToAdds) {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const Overworld_ResourceManager::Resource& r) { return r.type == add.type; });
    if (found != resources.end()) {
      found->amount += add.amount;
    } else {
      resources.push_back({add.type, add.amount});
    }
  }
}

// Rebuilds resourcesToAdd from nothing, so it can be called after any change to the town. Each
// entry keeps the plain yield in amount and the gain or loss through efficiency in
// currentEfficiencyBonus, which GetResoucesToGain adds together.
void MetaProgressSaveManager::CalculatePassiveGenerationRate() {
  resourcesToAdd.clear();
  AddResource(ResourceType::Treasure);
  AddResource(ResourceType::Food);
  AddResource(ResourceType::BuildingMaterial);
  // The modifiers of all structures are applied before the loop takes the totals of any single
  // one, so the result does not hang on the order of the structures.
  Overworld_Structure::AllStructuresApplyAllModifiers();
  for (Overworld_Structure* structure : Overworld_Structure::structures) {
    // A structure being dragged yields nothing until it is put down.
    if (structure->isDragging) continue;
    structure->GetEffectTotals();
    for (const Overworld_ResourceManager::Resource& yield : structure->resourcesToAddEachRun) {
      const auto entry = std::find_if(resourcesToAdd.begin(), resourcesToAdd.end(),
                                      [&](const ResourceToAdd& e) { return e.type == yield.type; });
      if (entry == resourcesToAdd.end()) continue;  // the population is not a yield
      const int base = yield.amount;
      // In single precision, product first: 150 % of 3 is 4.5, which rounds to 4.
      const int effective = RoundHalfToEven(structure->currentEfficiencyBonus * float(yield.amount) / 100.0f);
      // The structure's efficiency is a percentage, with 100 leaving the yield as it is. A yield
      // of 3 at 150 adds 3 here and 4 - 3 = 1 to the bonus; at 0 the bonus would be -3. Rounding
      // is done per structure, so two of these give 8, not 9.
      entry->amount += base;
      entry->currentEfficiencyBonus += float(effective - base);
    }
  }
  if (Overworld_ResourceManager::main) Overworld_ResourceManager::main->UpdateResourcesToGain();
}

// Reads what CalculatePassiveGenerationRate last stored and does not recalculate. An amount of 6
// with a bonus of 2 gives 8; types that yield nothing are listed with 0.
std::vector<Overworld_ResourceManager::Resource> MetaProgressSaveManager::GetResoucesToGain() const {
  std::vector<Overworld_ResourceManager::Resource> gain;
  for (const ResourceToAdd& entry : resourcesToAdd) {
    gain.push_back({entry.type, RoundHalfToEven(entry.currentEfficiencyBonus + float(entry.amount))});
  }
  return gain;
}

// Counts anew from the structures and the townspeople and overwrites the stored figure, so
// repeated calls do not add up.
void MetaProgressSaveManager::CalculatePopulation() {
  int population = 0;
  for (const Overworld_Structure* structure : Overworld_Structure::structures) {
    // Only a structure being placed by a click on solid ground is not in the town yet.
    if (structure->isDragging && structure->isBuildingFromSolidClick) continue;
    // A structure that is merely being moved still counts, unlike in the yield, where every
    // dragged one is skipped.
    population += structure->populationAdd;
  }
  // Each NPC with a portrait adds one; those without are left out.
  population += int(std::count_if(Overworld_NPC::npcs.begin(), Overworld_NPC::npcs.end(),
                                   [](const Overworld_NPC* npc) { return npc->portraitSprite != nullptr; }));
  // The achievement is considered from 40 inhabitants on, at every recalculation that reaches that
  // number.
  if (population > 39) AchievementAbstractor::Instance().ConsiderAchievement("Popular");
  const auto found = std::find_if(resources.begin(), resources.end(), [](const Overworld_ResourceManager::Resource& r) {
    return r.type == ResourceType::Population;
  });
  if (found != resources.end()) {
    found->amount = population;
  } else {
    resources.push_back({ResourceType::Population, population});
  }
  if (Overworld_ResourceManager::main) Overworld_ResourceManager::main->UpdateCounters();
}
