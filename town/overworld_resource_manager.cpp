// Overworld_ResourceManager: the store's operations and the counters.
#include "town/overworld_resource_manager.h"

#include <algorithm>

#include "core/singleton.h"
#include "platform/core/numbers.h"
#include "platform/core/transform.h"
#include "platform/ui/text_label.h"
#include "presentation/layered_song.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_resource_display.h"

namespace {

using Resource = Overworld_ResourceManager::Resource;
using Resources = Overworld_ResourceManager::Resources;
using ResourceType = Overworld_ResourceManager::ResourceType;

// Population is left out because GainCounter has no counter for it.
constexpr ResourceType kGainTypes[] = {ResourceType::Food, ResourceType::BuildingMaterial, ResourceType::Treasure};

bool Debugging() { return Singleton::Instance && Singleton::Instance->isDebug; }

// Returns a pointer into the list, good only until the list grows; the callers use it before they
// append anything. Later entries of the same type are not looked at.
Resource* FirstOfType(Resources& list, ResourceType type) {
  const auto found = std::find_if(list.begin(), list.end(), [type](const Resource& r) { return r.type == type; });
  return found != list.end() ? &*found : nullptr;
}

/// The display on the counter: the one above its text.
Overworld_ResourceDisplay* DisplayOf(engine::GameObject* counter) {
  return counter ? counter->GetComponentInChildren<Overworld_ResourceDisplay>(true) : nullptr;
}

engine::TextLabel* TextOf(engine::GameObject* counter) {
  return counter ? counter->GetComponentInChildren<engine::TextLabel>(true) : nullptr;
}

}  // namespace

// Looked up on each call, so callers must handle null while there is no meta-progress manager.
Resources* Overworld_ResourceManager::Store() {
  return MetaProgressSaveManager::main ? &MetaProgressSaveManager::main->resources : nullptr;
}

// Debug mode lifts only this check. A payment made through ChangeResourceAmountBy still subtracts,
// so amounts can then fall below 0.
bool Overworld_ResourceManager::HasEnoughResources(ResourceType type, int change) {
  if (change >= 0 || Debugging()) return true;
  Resources* store = Store();
  const Resource* entry = store ? FirstOfType(*store, type) : nullptr;
  // Spending everything is allowed: 5 with a change of -5 leaves 0 and passes, -6 fails. A type
  // with no entry cannot pay any loss.
  return entry && entry->amount + change >= 0;
}

// An empty cost list passes. With a factor of -1, a cost of 3 is checked as a change of -3.
bool Overworld_ResourceManager::HasEnoughResources(const Resources& costs, int factor) {
  if (Debugging()) return true;
  return std::all_of(costs.begin(), costs.end(),
                     [factor](const Resource& cost) { return HasEnoughResources(cost.type, factor * cost.amount); });
}

void Overworld_ResourceManager::ChangeResourceAmountBy(Resources& resources, ResourceType type, int amount) {
  if (Resource* entry = FirstOfType(resources, type)) {
    entry->amount += amount;
  } else {
    resources.push_back({type, amount});
  }
  // Runs for whichever list was changed, but UpdateCounters reads the store itself, so changing
  // some other list does not put its amounts on the counters.
  if (main) main->UpdateCounters();
}

void Overworld_ResourceManager::ChangeResourceAmountBy(Resources& resources, const Resources& costs, int factor) {
  // A copy: paying from the list itself must not change what is being paid.
  const Resources paid = costs;
  for (const Resource& cost : paid) ChangeResourceAmountBy(resources, cost.type, factor * cost.amount);
}

// The price grows with the square of the factor: 2 gives 2 times the cost, 3 gives 4.5 times, 4
// gives 8 times. A cost of 5 at factor 3 is 22.5, which rounds to the even 22.
Resources Overworld_ResourceManager::MultiplyResourceCosts(const Resources& costs, int factor) {
  Resources scaled;
  scaled.reserve(costs.size());
  // Single precision, left to right, as the prices were always computed.
  const float multiplier = float(factor) * 0.5f * float(factor);
  for (const Resource& cost : costs) {
    // The formula would give half the cost at a factor of 1, so 1 and below take the cost as it
    // is.
    const int amount = factor <= 1 ? cost.amount : engine::Numbers::RoundToInt(multiplier * float(cost.amount));
    scaled.push_back({cost.type, amount});
  }
  return scaled;
}

// Builds a new list and leaves both inputs alone. Food 2 and Treasure 1 added to Treasure 4 gives
// Food 2 and Treasure 5. Repeated types within one input are merged as well.
Resources Overworld_ResourceManager::AddResources(const Resources& a, const Resources& b) {
  Resources sum;
  for (const Resources* list : {&a, &b}) {
    for (const Resource& entry : *list) {
      if (Resource* existing = FirstOfType(sum, entry.type)) {
        existing->amount += entry.amount;
      } else {
        sum.push_back(entry.Clone());
      }
    }
  }
  return sum;
}

engine::GameObject* Overworld_ResourceManager::Counter(ResourceType type) const {
  switch (type) {
    case ResourceType::Food: return foodCounter.get();
    case ResourceType::BuildingMaterial: return buildingMaterialCounter.get();
    case ResourceType::Treasure: return treasureCounter.get();
    case ResourceType::Population: return populationCounter.get();
  }
  return nullptr;
}

// Population has no gain counter, so callers must expect null.
engine::GameObject* Overworld_ResourceManager::GainCounter(ResourceType type) const {
  switch (type) {
    case ResourceType::Food: return foodToGainCounter.get();
    case ResourceType::BuildingMaterial: return buildingMaterialToGainCounter.get();
    case ResourceType::Treasure: return treasureToGainCounter.get();
    case ResourceType::Population: return nullptr;
  }
  return nullptr;
}

// Finds the labels first, since UpdateCounters does nothing until the four main ones are known.
// All labels then start at "0", which is what a type without a store entry keeps showing.
void Overworld_ResourceManager::Start() {
  foodCounterText = TextOf(foodCounter.get());
  buildingMaterialCounterText = TextOf(buildingMaterialCounter.get());
  treasureCounterText = TextOf(treasureCounter.get());
  populationCounterText = TextOf(populationCounter.get());
  foodToGainCounterText = TextOf(foodToGainCounter.get());
  buildingMaterialToGainCounterText = TextOf(buildingMaterialToGainCounter.get());
  treasureToGainCounterText = TextOf(treasureToGainCounter.get());
  for (const auto* label : {&foodCounterText, &buildingMaterialCounterText, &treasureCounterText, &populationCounterText,
                            &foodToGainCounterText, &buildingMaterialToGainCounterText, &treasureToGainCounterText}) {
    if (*label) (*label)->SetText("0");
  }
  resources = Store();
  if (Resources* store = resources) {
    for (const Resource& entry : *store) {
      // Set instantly, so entering the town does not count up from 0 with blips and pulses.
      if (Overworld_ResourceDisplay* display = DisplayOf(Counter(entry.type))) display->SetAmountInstant(entry.amount);
    }
  }
  UpdateResourcesToGain();
}

// Reads the store afresh and gives each display a new target; the displays do the counting in
// their own Update. Types with no entry keep their last target.
void Overworld_ResourceManager::UpdateCounters() {
  resources = Store();
  Resources* store = resources;
  if (!store) return;
  // A change made before Start has found the labels stops here, and Start later reads the amounts
  // itself.
  if (!foodCounterText || !buildingMaterialCounterText || !treasureCounterText || !populationCounterText) return;
  for (const Resource& entry : *store) {
    if (Overworld_ResourceDisplay* display = DisplayOf(Counter(entry.type))) display->SetAmount(entry.amount);
    if (entry.type != ResourceType::Population || !SoundManager::main) continue;
    // The town's song grows a layer with its people.
    if (auto* song = SoundManager::main->gameObject().GetComponentInChildren<LayeredSong>(true)) {
      song->progress = float(entry.amount);
    }
  }
}

void Overworld_ResourceManager::UpdateResourcesToGain() {
  const bool building = Overworld_Manager::main && Overworld_Manager::main->IsBuildingMode();
  // Outside building mode the list is empty, so the first loop does nothing and the second hides
  // all three gain counters.
  const std::vector<Resource> gains =
      building && MetaProgressSaveManager::main ? MetaProgressSaveManager::main->GetResoucesToGain() : Resources{};
  for (const Resource& gain : gains) {
    engine::GameObject* counter = GainCounter(gain.type);
    if (!counter) continue;
    counter->SetActive(true);
    if (Overworld_ResourceDisplay* display = DisplayOf(counter)) display->SetAmount(gain.amount);
  }
  for (ResourceType type : kGainTypes) {
    const bool yields = std::any_of(gains.begin(), gains.end(),
                                    [type](const Resource& gain) { return gain.type == type && gain.amount > 0; });
    // Also catches a gain of 0 or less, whose counter the loop above has just switched on.
    if (!yields && GainCounter(type)) GainCounter(type)->SetActive(false);
  }
}

// Does not ask for building mode and sets no numbers: a counter reappears with the amount
// UpdateResourcesToGain last gave it.
void Overworld_ResourceManager::ShowAllGainPanels() {
  if (!MetaProgressSaveManager::main) return;
  const std::vector<Resource> gains = MetaProgressSaveManager::main->GetResoucesToGain();
  for (ResourceType type : kGainTypes) {
    const bool yields = std::any_of(gains.begin(), gains.end(),
                                    [type](const Resource& gain) { return gain.type == type && gain.amount > 0; });
    if (yields && GainCounter(type)) GainCounter(type)->SetActive(true);
  }
}

void Overworld_ResourceManager::HideAllGainPanels() {
  for (ResourceType type : kGainTypes) {
    if (engine::GameObject* counter = GainCounter(type)) counter->SetActive(false);
  }
}
