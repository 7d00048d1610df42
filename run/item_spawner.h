#pragma once
// ItemSpawner: draws item templates from the catalogue and the mod items, by rarity, type and
// spawn grouping, slot by slot with the rarity roll, and creates live items from them: returnable
// offers in a row below the backpack, or "free" where the template puts them. Static operations
// only (item_spawner.cpp draws, item_spawner_instantiate.cpp creates).
#include <vector>

#include "items/item2.h"
#include "platform/core/math.h"

class ItemSpawner {
 public:
  using Items = std::vector<Item2*>;
  using Objects = std::vector<engine::GameObject*>;
  using Rarities = std::vector<Item2::Rarity>;
  using SpawnGroupings = std::vector<Item2::SpawnGrouping>;

  /// A chosen template and whether the roll that chose it was a lucky find.
  struct ItemToSpawn {
    Item2* item = nullptr;
    bool gotLucky = false;
  };
  using ItemsToSpawn = std::vector<ItemToSpawn>;

  ItemSpawner() = delete;

  /// Common, Uncommon, Rare and Legendary.
  [[nodiscard]] static const Rarities& AllRarities();

  // ---- filtering and drawing templates ----
  /// Every catalogue item, then every mod item, that passes the filter, in that order. Empty
  /// ideal types, excluded types or spawn groupings test nothing; when the ideal types leave
  /// nothing, the filter runs again without them and without the groupings.
  [[nodiscard]] static Items GetAllValidItems(const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                              const Item2::ItemTypes& idealItemTypes,
                                              const Item2::ItemTypes& excludedItemTypes, bool allowNonStandard,
                                              bool ignoreStandard, const SpawnGroupings& spawnGroupings);
  /// Up to `numOfItems` templates drawn uniformly from the valid items (all four rarities when
  /// `rarities` is empty); without repeats each is drawn at most once.
  [[nodiscard]] static Items GetItems(const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                      const Item2::ItemTypes& idealItemTypes, const Item2::ItemTypes& excludedTypes,
                                      int numOfItems, bool allowRepeats, bool allowNonStandard, bool ignoreStandard,
                                      const SpawnGroupings& spawnGroupings);
  // The short forms: all four rarities, type `Any`, no ideal or excluded types, no repeats,
  // non-standard items allowed, standard ones not ignored and no groupings, unless given.
  [[nodiscard]] static Items GetItems(int numOfItems, const Item2::ItemTypes& itemTypes,
                                      const Item2::ItemTypes& idealItemTypes, const Item2::ItemTypes& excludedTypes);
  [[nodiscard]] static Items GetItems(int numOfItems, const Item2::ItemTypes& itemTypes, bool allowRepeats,
                                      bool allowNonStandard);
  [[nodiscard]] static Items GetItems(int numOfItems, const Item2::ItemTypes& itemTypes,
                                      const SpawnGroupings& spawnGroupings, bool allowRepeats, bool allowNonStandard);
  [[nodiscard]] static Items GetItems(int numOfItems, const Rarities& rarities, bool allowRepeats, bool allowNonStandard);
  [[nodiscard]] static Items GetItems(int numOfItems, const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                      const Item2::ItemTypes& excludedItems, bool allowRepeats, bool allowNonStandard,
                                      bool ignoreStandard);
  [[nodiscard]] static Items GetItems(int numOfItems, const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                      bool allowRepeats, bool allowNonStandard);
  [[nodiscard]] static Items GetItems(int numOfItems, bool allowRepeats, bool allowNonStandard);

  /// Up to `numOfItems` templates, each of a freshly rolled rarity (the run's luck used and spent,
  /// `luckBonus` lowering the thresholds) with its lucky flag. A slot whose rarity has no valid
  /// item, or whose fifth draw was again a repeat, stays empty.
  [[nodiscard]] static ItemsToSpawn GetItemsWithLuck(int numOfItems, const Item2::ItemTypes& itemTypes,
                                                     const Item2::ItemTypes& excludedItemTypes, bool allowRepeats,
                                                     bool allowNonStandard, float luckBonus);
  [[nodiscard]] static ItemsToSpawn GetItemsWithLuck(int numOfItems, const Item2::ItemTypes& itemTypes,
                                                     bool allowRepeats, bool allowNonStandard, float luckBonus);
  /// Any type, repeats allowed, standard items only, no bonus.
  [[nodiscard]] static ItemsToSpawn GetItemsWithLuck(int numOfItems);

  /// Removes later repeats of a template, in place; with `allowRepeats` only the items limited to
  /// one of a kind lose theirs. True when anything was removed.
  static bool RemoveDuplicates(ItemsToSpawn& items, bool allowRepeats);
  static bool RemoveDuplicates(Items& items, bool allowRepeats);
  /// One record per item, none lucky.
  [[nodiscard]] static ItemsToSpawn ConvertToItemToSpawn(const Items& items);

  // ---- creating live items (all returned active) ----
  /// A copy of each template, laid out as returnable offers: one centred row at y −5 for up to
  /// five, else four at y −4 over a centred row at y −6, 1.5 apart. A copy that cannot be placed
  /// (no ItemMovement) stays inactive and is not returned.
  static Objects InstantiateItems(const Items& items);
  /// The same for the records' items, each lucky one marked.
  static Objects InstantiateItems(const ItemsToSpawn& itemsToSpawn);
  /// One offer; none for a missing item or when nothing was created.
  static engine::GameObject* InstantiateItems(Item2* item);
  static engine::GameObject* InstantiateItems(const ItemToSpawn& itemToSpawn);
  /// A live copy of each template where the template stands, moved to `position` unless it is
  /// the zero vector; `initiateMove` then moves loose items into view.
  static Objects InstantiateItemsFree(const Items& items, bool initiateMove, engine::Vector2 position);
  /// The same, each lucky record's copy marked.
  static Objects InstantiateItemsFree(const ItemsToSpawn& itemsToSpawn, bool initiateMove, engine::Vector2 position);
  /// Every item of the list created free; the first, or none for an empty list.
  static engine::GameObject* InstantiateItemFree(const Items& items);
  /// One free copy at the point (where the template stands for the zero vector); none for a
  /// missing item.
  static engine::GameObject* InstantiateItemFree(Item2* item, engine::Vector2 position);
  static engine::GameObject* InstantiateItemFree(const engine::GameObject* item);
};
