/*
 * Every draw takes the same path: the short forms fill in defaults and call the full GetItems,
 * which asks GetAllValidItems for the valid templates and picks among them at random. Validity is
 * tested item by item against one Filter, and the run's state counts only when a GameManager
 * exists. GetItemsWithLuck uses the same draw one slot at a time with a rolled rarity, so it needs
 * RemoveDuplicates to compare the slots with each other. The results point to templates; nothing
 * is created here.
 */
#include "run/item_spawner.h"

#include <algorithm>

#include "heroes/debug_item_manager.h"
#include "mods/mod_item_loader.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/loot_rules.h"

namespace {

using Mask = LootRules::TypeMask;

/// The filter of one draw, its lists turned into masks once.
struct Filter {
  /// One bit per rarity, by its number.
  unsigned rarities;
  Mask types;
  Mask idealTypes;
  Mask excludedTypes;
  bool allowNonStandard;
  bool ignoreStandard;
  const ItemSpawner::SpawnGroupings& spawnGroupings;
};

bool SharesGrouping(const Item2& item, const ItemSpawner::SpawnGroupings& wanted) {
  return std::any_of(item.spawnGroupings.begin(), item.spawnGroupings.end(), [&wanted](Item2::SpawnGrouping g) {
    return std::find(wanted.begin(), wanted.end(), g) != wanted.end();
  });
}

// An item must get through every test. With ignoreStandard set and allowNonStandard clear nothing
// passes, since standard items fail the second test and all others the fourth.
bool Passes(Item2& item, const Filter& filter, const LootRules* rules) {
  if (!item.canBeSpawnedStandardEver) return false;
  if (filter.ignoreStandard && item.isStandard) return false;
  // Without a run there is no record of discoveries, so these items are refused outright.
  if (item.isStandardOnlyAfterUnlock && !(rules && rules->Discovered(item.DisplayName()))) return false;
  if (!item.isStandard && !filter.allowNonStandard) return false;
  if ((filter.rarities & (1u << int(item.rarity))) == 0) return false;
  const Mask types = LootRules::MaskOf(item.itemType);
  if (!LootRules::Share(filter.types, types)) return false;
  // A zero mask switches this test off, as it does for the ideal types below; the wanted types
  // above have no such exemption.
  if (filter.excludedTypes && LootRules::Share(filter.excludedTypes, types)) return false;
  // Non-null rules imply that GameManager::main was set when the filtering began, which is why it
  // is used here without a check of its own.
  if (rules && !GameManager::main->ItemValidToSpawn(item, false, false, *rules)) return false;
  if (filter.idealTypes && !LootRules::Share(filter.idealTypes, types)) return false;
  return filter.spawnGroupings.empty() || SharesGrouping(item, filter.spawnGroupings);
}

// Either source may be absent, and null entries are passed over. An item listed in both would be
// visited twice, as nothing is compared.
template <class Visit>
void ForEachCatalogueAndModItem(Visit&& visit) {
  if (DebugItemManager::main) {
    for (const auto& item : DebugItemManager::main->item2s) {
      if (item) visit(*item);
    }
  }
  if (ModItemLoader::main) {
    for (const auto& item : ModItemLoader::main->modItems) {
      if (item) visit(*item);
    }
  }
}

// The wanted-type test is always made, so the short forms without a type parameter pass this
// instead of an empty list.
const Item2::ItemTypes kAnyType{Item2::ItemType::Any};

// A rarity listed twice sets its bit once; an empty list gives zero, which no item passes, so
// GetItems swaps in all four beforehand.
unsigned RarityMask(const ItemSpawner::Rarities& rarities) {
  unsigned mask = 0;
  for (Item2::Rarity rarity : rarities) mask |= 1u << int(rarity);
  return mask;
}

}  // namespace

const ItemSpawner::Rarities& ItemSpawner::AllRarities() {
  static const Rarities all{Item2::Rarity::Common, Item2::Rarity::Uncommon, Item2::Rarity::Rare, Item2::Rarity::Legendary};
  return all;
}

ItemSpawner::Items ItemSpawner::GetAllValidItems(const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                                 const Item2::ItemTypes& idealItemTypes,
                                                 const Item2::ItemTypes& excludedItemTypes, bool allowNonStandard,
                                                 bool ignoreStandard, const SpawnGroupings& spawnGroupings) {
  // What the run holds is gathered once for every candidate of the draw.
  std::optional<LootRules> rules;
  if (GameManager::main) rules.emplace(*GameManager::main);
  const Filter filter{RarityMask(rarities), LootRules::MaskOf(itemTypes), LootRules::MaskOf(idealItemTypes),
                      LootRules::MaskOf(excludedItemTypes), allowNonStandard, ignoreStandard, spawnGroupings};
  Items valid;
  ForEachCatalogueAndModItem([&](Item2& item) {
    if (Passes(item, filter, rules ? &*rules : nullptr)) valid.push_back(&item);
  });
  // The retry passes empty ideal types, so it cannot recurse again. Groupings are dropped only
  // along with ideal types: a draw with groupings alone that finds nothing stays empty.
  if (valid.empty() && !idealItemTypes.empty()) {
    return GetAllValidItems(rarities, itemTypes, {}, excludedItemTypes, allowNonStandard, ignoreStandard, {});
  }
  return valid;
}

ItemSpawner::Items ItemSpawner::GetItems(const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                         const Item2::ItemTypes& idealItemTypes, const Item2::ItemTypes& excludedTypes,
                                         int numOfItems, bool allowRepeats, bool allowNonStandard, bool ignoreStandard,
                                         const SpawnGroupings& spawnGroupings) {
  Items candidates = GetAllValidItems(rarities.empty() ? AllRarities() : rarities, itemTypes, idealItemTypes,
                                      excludedTypes, allowNonStandard, ignoreStandard, spawnGroupings);
  Items drawn;
  // Asking for 5 from 3 candidates gives 3 without repeats, as the list runs dry, and 5 with them.
  // A count of zero or less draws nothing.
  for (int slot = 0; slot < numOfItems && !candidates.empty(); ++slot) {
    // The index is valid only while Range leaves out its upper bound; the loop condition keeps the
    // range from being empty.
    const auto index = size_t(engine::Random::Range(0, int(candidates.size())));
    drawn.push_back(candidates[index]);
    if (!allowRepeats) candidates.erase(candidates.begin() + std::ptrdiff_t(index));
  }
  return drawn;
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Item2::ItemTypes& itemTypes,
                                         const Item2::ItemTypes& idealItemTypes, const Item2::ItemTypes& excludedTypes) {
  return GetItems(AllRarities(), itemTypes, idealItemTypes, excludedTypes, numOfItems, false, true, false, {});
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Item2::ItemTypes& itemTypes, bool allowRepeats,
                                         bool allowNonStandard) {
  return GetItems(AllRarities(), itemTypes, {}, {}, numOfItems, allowRepeats, allowNonStandard, false, {});
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Item2::ItemTypes& itemTypes,
                                         const SpawnGroupings& spawnGroupings, bool allowRepeats, bool allowNonStandard) {
  return GetItems(AllRarities(), itemTypes, {}, {}, numOfItems, allowRepeats, allowNonStandard, false, spawnGroupings);
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Rarities& rarities, bool allowRepeats,
                                         bool allowNonStandard) {
  return GetItems(rarities, kAnyType, {}, {}, numOfItems, allowRepeats, allowNonStandard, false, {});
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                         const Item2::ItemTypes& excludedItems, bool allowRepeats, bool allowNonStandard,
                                         bool ignoreStandard) {
  return GetItems(rarities, itemTypes, {}, excludedItems, numOfItems, allowRepeats, allowNonStandard, ignoreStandard, {});
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                         bool allowRepeats, bool allowNonStandard) {
  return GetItems(rarities, itemTypes, {}, {}, numOfItems, allowRepeats, allowNonStandard, false, {});
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, bool allowRepeats, bool allowNonStandard) {
  return GetItems(AllRarities(), kAnyType, {}, {}, numOfItems, allowRepeats, allowNonStandard, false, {});
}

// ---- slot by slot with the rarity roll ----

ItemSpawner::ItemsToSpawn ItemSpawner::GetItemsWithLuck(int numOfItems, const Item2::ItemTypes& itemTypes,
                                                        const Item2::ItemTypes& excludedItemTypes, bool allowRepeats,
                                                        bool allowNonStandard, float luckBonus) {
  ItemsToSpawn result;
  GameManager* run = GameManager::main;
  for (int slot = 0; slot < numOfItems; ++slot) {
    bool gotLucky = false;
    // Rolled once per slot, outside the retries, so a repeated draw costs no further roll and
    // keeps its rarity and lucky flag. Without a run every slot is Common and not lucky.
    const Item2::Rarity rarity = run ? run->ChooseRarity(gotLucky, luckBonus, true) : Item2::Rarity::Common;
    for (int attempt = 0; attempt < 5; ++attempt) {
      // A single draw knows nothing of earlier slots, so the new entry is appended first and then
      // compared with them. If it is a repeat, RemoveDuplicates takes it out again and the slot is
      // drawn anew; an empty draw adds nothing, removes nothing and ends the slot.
      const Items drawn =
          GetItems(Rarities{rarity}, itemTypes, {}, excludedItemTypes, 1, allowRepeats, allowNonStandard, false, {});
      if (!drawn.empty()) result.push_back({drawn.front(), gotLucky});
      if (!RemoveDuplicates(result, allowRepeats)) break;
    }
  }
  return result;
}

ItemSpawner::ItemsToSpawn ItemSpawner::GetItemsWithLuck(int numOfItems, const Item2::ItemTypes& itemTypes,
                                                        bool allowRepeats, bool allowNonStandard, float luckBonus) {
  return GetItemsWithLuck(numOfItems, itemTypes, {}, allowRepeats, allowNonStandard, luckBonus);
}

ItemSpawner::ItemsToSpawn ItemSpawner::GetItemsWithLuck(int numOfItems) {
  return GetItemsWithLuck(numOfItems, kAnyType, {}, true, false, 0);
}

// ---- repeats ----

namespace {

// Keeps the first of each group of equal entries: with repeats refused, A B A A becomes A B and
// the result is true. Null items count as equal to each other, and even with repeats allowed only
// the first of them stays.
template <class Entry, class ItemOf>
bool RemoveLaterRepeats(std::vector<Entry>& entries, bool allowRepeats, ItemOf itemOf) {
  bool removed = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Item2* item = itemOf(entries[i]);
    if (allowRepeats && item && item->oneOfAKindType == Item2::OneOfAKindType::NoLimit) continue;
    const auto later = std::remove_if(entries.begin() + std::ptrdiff_t(i) + 1, entries.end(),
                                      [&](const Entry& other) { return itemOf(other) == item; });
    if (later != entries.end()) {
      entries.erase(later, entries.end());
      removed = true;
    }
  }
  return removed;
}

}  // namespace

// Only the template is compared, so the surviving first entry keeps its own lucky flag, whatever
// the later ones had.
bool ItemSpawner::RemoveDuplicates(ItemsToSpawn& items, bool allowRepeats) {
  return RemoveLaterRepeats(items, allowRepeats, [](const ItemToSpawn& entry) { return entry.item; });
}

bool ItemSpawner::RemoveDuplicates(Items& items, bool allowRepeats) {
  return RemoveLaterRepeats(items, allowRepeats, [](const Item2* item) { return item; });
}

ItemSpawner::ItemsToSpawn ItemSpawner::ConvertToItemToSpawn(const Items& items) {
  ItemsToSpawn records;
  records.reserve(items.size());
  for (Item2* item : items) records.push_back({item, false});
  return records;
}
