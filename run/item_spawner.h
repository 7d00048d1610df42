#pragma once
// ItemSpawner: draws item templates from the catalogue and creates live items from them.
// Static operations only; the offers laid out below the backpack and the lucky finds come with
// the loot rules.
#include <vector>

#include "items/item2.h"
#include "platform/core/math.h"

class ItemSpawner {
 public:
  using Items = std::vector<Item2*>;
  using Objects = std::vector<engine::GameObject*>;
  using Rarities = std::vector<Item2::Rarity>;

  ItemSpawner() = delete;

  /// The catalogue items that pass the filter, in catalogue order.
  [[nodiscard]] static Items GetAllValidItems(const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                              const Item2::ItemTypes& excludedItemTypes, bool allowNonStandard,
                                              bool ignoreStandard);
  /// Up to `numOfItems` templates drawn uniformly from the valid items (all rarities when
  /// `rarities` is empty); without repeats each is drawn at most once.
  [[nodiscard]] static Items GetItems(int numOfItems, const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                      bool allowRepeats, bool allowNonStandard);
  [[nodiscard]] static Items GetItems(int numOfItems, const Item2::ItemTypes& itemTypes, bool allowRepeats,
                                      bool allowNonStandard);

  /// A live copy of each template where the template stands, moved to `position` unless it is
  /// the zero vector; `initiateMove` then moves loose items into view.
  static Objects InstantiateItemsFree(const Items& items, bool initiateMove, engine::Vector2 position);
  /// Lays the templates out in the reward row below the backpack; the row comes with the loot rules.
  static Objects InstantiateItems(const Items&) { return {}; }
  /// One live copy of the template object; none for a missing one.
  static engine::GameObject* InstantiateItemFree(const engine::GameObject* item);
};
