#include "run/item_spawner.h"

#include <algorithm>

#include "heroes/debug_item_manager.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

const ItemSpawner::Rarities kAllRarities{Item2::Rarity::Common, Item2::Rarity::Uncommon, Item2::Rarity::Rare,
                                         Item2::Rarity::Legendary};

// Discovery is kept with the meta progress; until it is, no item counts as discovered.
bool Discovered(const Item2&) { return false; }

bool Passes(const Item2& item, const ItemSpawner::Rarities& rarities, const Item2::ItemTypes& itemTypes,
            const Item2::ItemTypes& excludedItemTypes, bool allowNonStandard, bool ignoreStandard) {
  if (!item.canBeSpawnedStandardEver) return false;
  if (ignoreStandard && item.isStandard) return false;
  if (item.isStandardOnlyAfterUnlock && !Discovered(item)) return false;
  if (!item.isStandard && !allowNonStandard) return false;
  if (std::find(rarities.begin(), rarities.end(), item.rarity) == rarities.end()) return false;
  if (!Item2::ShareItemTypes(itemTypes, item.itemType)) return false;
  if (!excludedItemTypes.empty() && Item2::ShareItemTypes(excludedItemTypes, item.itemType)) return false;
  return !GameManager::main || GameManager::main->ItemValidToSpawn(item, false, false);
}

}  // namespace

ItemSpawner::Items ItemSpawner::GetAllValidItems(const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                                 const Item2::ItemTypes& excludedItemTypes, bool allowNonStandard,
                                                 bool ignoreStandard) {
  Items valid;
  if (!DebugItemManager::main) return valid;
  for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
    if (item && Passes(*item, rarities, itemTypes, excludedItemTypes, allowNonStandard, ignoreStandard)) {
      valid.push_back(item.get());
    }
  }
  return valid;
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Rarities& rarities, const Item2::ItemTypes& itemTypes,
                                         bool allowRepeats, bool allowNonStandard) {
  Items candidates = GetAllValidItems(rarities.empty() ? kAllRarities : rarities, itemTypes, {}, allowNonStandard, false);
  Items drawn;
  for (int slot = 0; slot < numOfItems && !candidates.empty(); ++slot) {
    const auto index = size_t(engine::Random::Range(0, int(candidates.size())));
    drawn.push_back(candidates[index]);
    if (!allowRepeats) candidates.erase(candidates.begin() + std::ptrdiff_t(index));
  }
  return drawn;
}

ItemSpawner::Items ItemSpawner::GetItems(int numOfItems, const Item2::ItemTypes& itemTypes, bool allowRepeats,
                                         bool allowNonStandard) {
  return GetItems(numOfItems, kAllRarities, itemTypes, allowRepeats, allowNonStandard);
}

ItemSpawner::Objects ItemSpawner::InstantiateItemsFree(const Items& items, bool initiateMove, engine::Vector2 position) {
  Objects created;
  for (const Item2* item : items) {
    if (!item) continue;
    engine::GameObject* copy = engine::Instantiate(item->gameObject());
    copy->SetActive(true);
    if (position != engine::Vector2{0, 0}) copy->transform().SetPosition({position.x, position.y, 0});
    created.push_back(copy);
  }
  if (initiateMove && GameManager::main) GameManager::main->MoveAllItems();
  return created;
}

engine::GameObject* ItemSpawner::InstantiateItemFree(const engine::GameObject* item) {
  if (!item || !item->GetComponent<Item2>()) return nullptr;
  return InstantiateItemsFree({item->GetComponent<Item2>()}, false, {0, 0}).front();
}
