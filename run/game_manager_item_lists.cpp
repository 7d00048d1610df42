// GameManager: the item lists by kind, the run's loot pool, and the test of whether an item may
// be found now.
#include <algorithm>

#include "frontend/tutorial_manager.h"
#include "heroes/debug_item_manager.h"
#include "mods/mod_item_loader.h"
#include "presentation/event_manager.h"
#include "run/game_manager.h"
#include "run/loot_rules.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Type = Item2::ItemType;
using Availability = Item2::AvailabilityType;
using Pool = std::vector<engine::Ref<Item2>>;

bool Has(LootRules::TypeMask types, Type type) { return (types & LootRules::Bit(type)) != 0; }

/// The catalogue's items, then the loaded mod items.
std::vector<Item2*> CatalogueAndModItems() {
  // Empty references are skipped here, so callers may dereference every entry. With neither loader
  // present the list is empty.
  std::vector<Item2*> source;
  if (DebugItemManager::main) {
    for (const auto& item : DebugItemManager::main->item2s) {
      if (item) source.push_back(item.get());
    }
  }
  if (ModItemLoader::main) {
    for (const auto& item : ModItemLoader::main->modItems) {
      if (item) source.push_back(item.get());
    }
  }
  return source;
}

// An item without conditions passes, since `all_of` is true for an empty list, and an empty entry
// counts as met.
bool ConditionsMet(const Item2& item) {
  return std::all_of(item.conditions.begin(), item.conditions.end(), [](const auto& condition) {
    return !condition || MetaProgressSaveManager::ConditionMet(*condition);
  });
}

// Quick games and story runs read separate availability fields, so an item can be barred from one
// and offered in the other. An unlock-dependent item needs just its unlock in a quick game, but
// its unlock and its conditions in a story run.
bool AvailableInMode(Item2& item, const LootRules& rules) {
  if (!rules.storyMode) {
    switch (item.quickGameAvailabilityType) {
      case Availability::Never: return false;
      case Availability::MarkerDependent: return ConditionsMet(item);
      case Availability::UnlockDependent: return rules.Unlocked(item.DisplayName());
      case Availability::Always: return true;
    }
    return true;
  }
  const Availability availability = item.storyModeAvailabilityType;
  if (availability == Availability::Never) return false;
  if (availability == Availability::MarkerDependent && !ConditionsMet(item)) return false;
  if (availability == Availability::UnlockDependent && !(rules.Unlocked(item.DisplayName()) && ConditionsMet(item))) {
    return false;
  }
  // A run that does not count for the story offers nothing that story progress decides.
  if (rules.storyModeProgressDisabled &&
      (availability == Availability::MarkerDependent ||
       (availability == Availability::UnlockDependent && !item.conditions.empty()) ||
       item.oneOfAKindType == Item2::OneOfAKindType::OneTotal)) {
    return false;
  }
  return true;
}

// Uniqueness has two scopes. An item limited to one per run, marked unique or of type Relic is
// refused while it is in play; a `OneTotal` item is also refused once the lasting progress holds
// it.
bool OneOfAKindAllowed(Item2& item, LootRules::TypeMask types, const LootRules& rules) {
  using Kind = Item2::OneOfAKindType;
  if (item.oneOfAKindType == Kind::OnePerRun || item.CheckForStatusEffect(Item2::ItemStatusEffect::Type::unique) ||
      Has(types, Type::Relic)) {
    if (rules.InPlay(item)) return false;
  }
  if (item.oneOfAKindType == Kind::OneTotal) {
    if (rules.InPlay(item)) return false;
    if (MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasOneOfAKindItem(item)) return false;
  }
  return true;
}

bool AllowedByRunProperties(Item2& item, LootRules::TypeMask types, const LootRules& rules) {
  if (rules.cannotFind) {
    const auto& barred = rules.cannotFind->assignedPrefabs;
    // Compared by address: only the very template in the barred list matches, not a copy with the
    // same name.
    if (std::any_of(barred.begin(), barred.end(), [&item](const auto& p) { return p.get() == &item.gameObject(); })) {
      return false;
    }
  }
  // A type that may still be found outweighs a barred one: if Bow is barred and Structure is still
  // found, an item of both types stays.
  if (rules.cannotFindItemOfType && LootRules::Share(rules.cannotFindTypes, types) &&
      !(rules.stillFindItemsOfType && LootRules::Share(rules.stillFindTypes, types))) {
    return false;
  }
  if (rules.itemSizeExact && LootRules::CellsOf(item.gameObject()) != rules.itemSizeExact->value) return false;
  if (rules.itemSizeLarger && LootRules::CellsOf(item.gameObject()) < rules.itemSizeLarger->value) return false;
  if (rules.allItemsCommonOrUncommon && (item.rarity == Item2::Rarity::Rare || item.rarity == Item2::Rarity::Legendary) &&
      !Has(types, Type::Relic)) {
    return false;
  }
  return true;
}

template <class T>
bool ContainsOrEmpty(const std::vector<T>& list, T value) {
  // An empty list means no restriction, not that nothing matches.
  return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Puts each template into exactly one list: the first matching test wins, so a standard item that
// is both Curse and Relic goes to `curses`. Clearing first lets a second call rebuild the lists
// instead of doubling them.
void GameManager::BuildItemLists() {
  defaultItems.clear();
  curses.clear();
  blessings.clear();
  relics.clear();
  nonStandardItems.clear();
  for (Item2* item : CatalogueAndModItems()) {
    const LootRules::TypeMask types = LootRules::MaskOf(item->itemType);
    // Carvings are found like any other item, whatever else they are.
    if (!item->isStandard) nonStandardItems.emplace_back(item);
    else if (Has(types, Type::Carving)) defaultItems.emplace_back(item);
    else if (Has(types, Type::Curse)) curses.emplace_back(item);
    else if (Has(types, Type::Blessing)) blessings.emplace_back(item);
    else if (Has(types, Type::Relic)) relics.emplace_back(item);
    else defaultItems.emplace_back(item);
  }
}

// Rebuilds the loot pool; `SetLevel` calls it with each new level. It reads `defaultItems`, so
// `BuildItemLists` must have run first. A testing session with `itemOnly` set gets a pool of that
// one item, without any filtering.
void GameManager::SetupValidItems() {
  if (tutorialManager && tutorialManager->playType == TutorialManager::PlayType::testing && tutorialManager->itemOnly) {
    Item2* only = tutorialManager->itemOnly->GetComponent<Item2>();
    itemsToSpawn = only ? Pool{only} : Pool{};
    return;
  }
  // Built once and shared by the whole loop; the overload without `rules` would build it again for
  // each item.
  const LootRules rules(*this);
  const RunType::RunProperty* doubled =
      RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::increaseChanceOfFindingItemType);
  Pool pool;
  for (const auto& item : defaultItems) {
    if (!item || !item->isStandard || !ItemValidToSpawn(*item, false, false, rules)) continue;
    pool.push_back(item);
    // A matching item stands in the pool twice, so a uniform draw favours it: beside 9 other
    // entries it has 2 chances in 11 instead of 1 in 10.
    if (doubled && Item2::ShareItemTypes(doubled->itemTypes, item->itemType)) pool.push_back(item);
  }
  itemsToSpawn = std::move(pool);
  SortRarities();
  // The comparator below dereferences both entries, so no empty reference may reach it.
  std::erase_if(itemsToSpawn, [](const engine::Ref<Item2>& item) { return !item; });
  std::stable_sort(itemsToSpawn.begin(), itemsToSpawn.end(), [](const engine::Ref<Item2>& a, const engine::Ref<Item2>& b) {
    return a->gameObject().name < b->gameObject().name;
  });
}

// Ends in ascending rarity, with an empty reference counting as -1. Values 2, empty, 0 are sorted
// to 2, 0, empty and then reversed to empty, 0, 2. The order among equal rarities is not fixed, as
// `std::sort` is not stable.
void GameManager::SortRarities() {
  const auto rarityOf = [](const engine::Ref<Item2>& item) { return item ? int(item->rarity) : -1; };
  std::sort(itemsToSpawn.begin(), itemsToSpawn.end(),
            [&](const engine::Ref<Item2>& a, const engine::Ref<Item2>& b) { return rarityOf(a) > rarityOf(b); });
  std::reverse(itemsToSpawn.begin(), itemsToSpawn.end());
}

bool GameManager::ItemValidToSpawn(const Item2& itemScript, bool store, bool isbox) const {
  return ItemValidToSpawn(itemScript, store, isbox, LootRules(*this));
}

bool GameManager::ItemValidToSpawn(const Item2& itemScript, bool store, bool isbox, const LootRules& rules) const {
  // The display name is worked out once and kept on the template: a cache, not a change.
  Item2& item = const_cast<Item2&>(itemScript);
  const LootRules::TypeMask types = LootRules::MaskOf(item.itemType);
  if (isbox && Has(types, Type::Carving)) return false;
  if (!AvailableInMode(item, rules)) return false;
  if (!OneOfAKindAllowed(item, types, rules)) return false;
  if (!AllowedByRunProperties(item, types, rules)) return false;
  if (store && item.CheckForStatusEffect(Item2::ItemStatusEffect::Type::cannotBeFoundInStores)) return false;
  // An item tied to a kind of event is found only during that kind; without an event manager the
  // tie is not checked.
  if (item.eventTypeAvailabilityType != EventManager::EventType::None && EventManager::instance &&
      EventManager::instance->eventType != item.eventTypeAvailabilityType) {
    return false;
  }
  const auto& heroes = item.validForCharacters;
  // Skipped when no hero is known. Otherwise an empty list, `Any` or the hero's own entry lets the
  // item through.
  if (rules.hero && !ContainsOrEmpty(heroes, Character::CharacterName::Any) &&
      std::find(heroes.begin(), heroes.end(), *rules.hero) == heroes.end()) {
    return false;
  }
  return !rules.zone || ContainsOrEmpty(item.validForZones, *rules.zone);
}

// If nothing passes, the run's loot pool is returned instead, so the result can hold items the
// caller never passed in. It is empty only when the pool is empty too.
std::vector<Item2*> GameManager::ItemsValidToSpawn(const std::vector<Item2*>& originalItemList, bool store,
                                                   bool isbox) const {
  const LootRules rules(*this);
  std::vector<Item2*> valid;
  for (Item2* item : originalItemList) {
    if (item && ItemValidToSpawn(*item, store, isbox, rules)) valid.push_back(item);
  }
  if (!valid.empty()) return valid;
  for (const auto& loot : itemsToSpawn) {
    if (loot) valid.push_back(loot.get());
  }
  return valid;
}

// Objects without an `Item2` are dropped, and the fallback to the loot pool applies here too, so
// the result may differ from the input in length and content.
std::vector<engine::GameObject*> GameManager::ItemsValidToSpawn(const std::vector<engine::GameObject*>& originalItemList,
                                                                bool store, bool) const {
  std::vector<Item2*> items;
  for (engine::GameObject* object : originalItemList) {
    if (Item2* item = object ? object->GetComponent<Item2>() : nullptr) items.push_back(item);
  }
  std::vector<engine::GameObject*> valid;
  for (Item2* item : ItemsValidToSpawn(items, store, false)) valid.push_back(&item->gameObject());
  return valid;
}
