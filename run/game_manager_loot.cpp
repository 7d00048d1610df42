// GameManager: the loot choices, items drawn from the run's loot pool with the live validity test
// and created one at a time (by types and rarities, with a roll, by type, by size, curses and
// blessings) and the slide of a loose item up to the backpack.
#include <algorithm>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "run/loot_rules.h"

namespace {

using Type = Item2::ItemType;
using Rarities = std::vector<Item2::Rarity>;

// Type::Any anywhere in the list lifts the type limit, even when other types stand beside it:
// {Any, Curse} restricts nothing.
bool NamesAnyType(const Item2::ItemTypes& types) {
  return std::find(types.begin(), types.end(), Type::Any) != types.end();
}

// The chosen item is the pool's own entry and serves as the template; what comes back is its new
// copy. A null choice gives nullptr, so callers can pass the result of a failed draw straight in.
engine::GameObject* CreateAt(Item2* chosen, engine::Vector3 at) {
  return chosen ? engine::Instantiate(chosen->gameObject(), at, 0) : nullptr;
}

/// The run's loot pool, as a list the item filters take.
Item2::Items PoolOf(const GameManager& run) {
  Item2::Items pool;
  for (const auto& item : run.itemsToSpawn) {
    // Null entries are dropped here, so the filters further on get real pointers. Order and
    // duplicates are kept.
    if (item) pool.push_back(item.get());
  }
  return pool;
}

/// The pool's items that may spawn now (the whole pool when none may), of the types and rarities.
Item2::Items Candidates(const GameManager& run, const Item2::ItemTypes& itemTypes, const Rarities& itemRarities,
                        bool store) {
  // The validity test sees the whole pool before the types and rarities narrow it. Its fallback
  // therefore covers the pool and not the request, and the list can still end up empty.
  Item2::Items candidates = run.ItemsValidToSpawn(PoolOf(run), store, false);
  if (!itemTypes.empty() && !NamesAnyType(itemTypes)) candidates = Item2::GetItemsOfTypes(itemTypes, candidates);
  // An empty rarity list means every rarity, just as an empty type list means every type.
  if (!itemRarities.empty()) candidates = Item2::GetItemsOfRarities(itemRarities, candidates);
  return candidates;
}

}  // namespace

// Draws without a rarity roll, so no luck is used. The exclusions run after the wanted types and
// win over them: an item that has both a wanted and an excluded type is out. The copy appears at
// the origin, and the caller moves it.
engine::GameObject* GameManager::SpawnItem(const Item2::ItemTypes& itemTypes, const std::vector<Item2::Rarity>& itemRarities,
                                           bool store, const Item2::ItemTypes& excludingItemTypes) {
  Item2::Items candidates = Candidates(*this, itemTypes, itemRarities, store);
  if (!excludingItemTypes.empty()) candidates = Item2::RemoveItemsOfTypes(excludingItemTypes, candidates);
  return CreateAt(Item2::ChooseRandomFromListConsideringLuckGroup(candidates, Item2::BuildCategoryClassesFromItemsInBag()),
                  {});
}

// Rolls one rarity first and then draws from that rarity alone, with no second try at another.
// When nothing fits, nullptr comes back although the roll has already changed the luck.
engine::GameObject* GameManager::SpawnItem(engine::Vector2 spawnPosition, float rarityBonus, int /*minRarity*/,
                                           bool store, const Item2::ItemTypes& excludingItemTypes) {
  bool gotLucky = false;
  // Merchant stock neither uses nor changes the player's luck.
  const Item2::Rarity rarity = ChooseRarity(gotLucky, rarityBonus, !store);
  engine::GameObject* made = SpawnItem({Type::Any}, {rarity}, store, excludingItemTypes);
  if (!made) return nullptr;
  made->transform().SetPosition({spawnPosition.x, spawnPosition.y, -1});
  // Shown after the null check, so a roll that produced no item leaves no marker behind.
  ShowGotLucky(spawnPosition, gotLucky);
  if (store) {
    if (Item2* item = made->GetComponent<Item2>()) item->isForSale = true;
  }
  return made;
}

// Each item has its own roll, so luck changes from one to the next. Failed draws are left out:
// asking for 3 may return 2, or none. They all lie on the same point until the caller spreads
// them.
std::vector<engine::GameObject*> GameManager::GetItems(engine::Vector2 spawnPosition, int numOfItems, float rarity,
                                                       int minRarity, bool store,
                                                       const Item2::ItemTypes& excludingItemTypes) {
  std::vector<engine::GameObject*> made;
  for (int i = 0; i < numOfItems; ++i) {
    if (engine::GameObject* item = SpawnItem(spawnPosition, rarity, minRarity, store, excludingItemTypes)) {
      made.push_back(item);
    }
  }
  return made;
}

engine::GameObject* GameManager::SpawnItemNoStacks(const Item2::ItemTypes& itemTypes,
                                                   const std::vector<Item2::Rarity>& itemRarities) {
  return SpawnItem(itemTypes, itemRarities, false, {});
}

// Also works without a roll, but picks with the plain random choice instead of the luck groups
// that SpawnItem considers.
engine::GameObject* GameManager::SpawnItemStore(const Item2::ItemTypes& itemTypes,
                                                const std::vector<Item2::Rarity>& itemRarities) {
  return CreateAt(Item2::ChooseRandomFromList(Candidates(*this, itemTypes, itemRarities, false), true), {});
}

engine::GameObject* GameManager::SpawnItemOfType(Item2::ItemType type) {
  bool gotLucky = false;
  const Item2::Rarity rarity = ChooseRarity(gotLucky, 0, true);
  // The marker stands at the spawn point and not on the item, which is created out of view at -999
  // and still has to be placed by the caller.
  ShowGotLucky(spawnPosition.get(), gotLucky);
  const Item2::Items pool = PoolOf(*this);
  // With none of the type at that rarity, the choice falls back to any valid pool item.
  const Item2::Items ofType = Item2::GetItemOfType(type, Item2::GetItemsOfRarities({rarity}, pool));
  return CreateAt(Item2::ChooseRandomFromList(ofType, true), {-999, -999, 0});
}

std::vector<engine::GameObject*> GameManager::SpawnItemsOfType(Item2::ItemType type, int num) {
  std::vector<engine::GameObject*> made;
  for (int i = 0; i < num; ++i) {
    if (engine::GameObject* item = SpawnItemOfType(type)) made.push_back(item);
  }
  // The row is laid out in a second pass because centring needs the number of items really made,
  // not the number asked for.
  const float count = float(made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    // Spacing is 1.5, centred on x = 0. Three items stand at -1.5, 0 and 1.5; two stand at -0.75
    // and 0.75. The float arithmetic keeps the half step.
    made[i]->transform().SetPosition({(float(i) - (count - 1) / 2) * 1.5f, -5, 0});
    if (ItemMovement* movement = made[i]->GetComponent<ItemMovement>()) {
      movement->returnsToOutOfInventoryPosition = true;
      // Read after SetPosition, so the place the item returns to is its slot in the row. The flag
      // above also makes MoveItems pass over it.
      movement->outOfInventoryPosition = made[i]->transform().localPosition();
      movement->outOfInventoryRotation = {};
    }
  }
  return made;
}

engine::GameObject* GameManager::SpawnItemOfSize(int sizeNeeded, bool isbox) {
  const Item2::Items pool = PoolOf(*this);
  Item2::Items sized;
  // Size is checked before the rarity is rolled, so that a size nobody has costs no luck.
  for (Item2* item : ItemsValidToSpawn(pool, false, isbox)) {
    if (item->GetComponent<ItemMovement>() && LootRules::CellsOf(item->gameObject()) == sizeNeeded) sized.push_back(item);
  }
  // No item of the size: nothing is rolled or created.
  if (sized.empty()) return nullptr;
  bool gotLucky = false;
  const Item2::Rarity rarity = ChooseRarity(gotLucky, 0, true);
  const Item2::Items matching = Item2::GetItemsOfRarities({rarity}, sized);
  // The size is binding, the rarity is not. If a Rare is rolled for size 2 and no Rare covers two
  // cells, any valid item of two cells is taken.
  engine::GameObject* made = CreateAt(Item2::ChooseRandomFromList(matching.empty() ? sized : matching, true), {});
  if (made) ShowGotLucky(&made->transform(), gotLucky);
  return made;
}

engine::GameObject* GameManager::SpawnCurseOrBlessing(int /*size*/, Curse::Type curseOrBlessing) {
  const Type type = curseOrBlessing == Curse::Type::Curse ? Type::Curse : Type::Blessing;
  return ItemSpawner::InstantiateItemFree(ItemSpawner::GetItems(1, {type}, false, true));
}

engine::GameObject* GameManager::SpawnCurse() {
  engine::GameObject* made = SpawnCurseOrBlessing(0, Curse::Type::Curse);
  // A failed creation leaves curse null too, so Setup is skipped and nullptr is returned.
  if (Curse* curse = made ? made->GetComponent<Curse>() : nullptr) curse->Setup();
  return made;
}

// Casts a ray from the item towards the items' parent and puts the item just short of the first
// grid square or placed item it meets. If the ray meets neither, the item stays where it is.
void GameManager::MoveItemTowardsGrid(ItemMovement& im) {
  if (!itemsParent) return;
  const engine::Vector3 from = im.transform().position();
  const engine::Vector3 towards = itemsParent->position();
  const engine::Vector2 direction = (engine::Vector2{towards.x, towards.y} - engine::Vector2{from.x, from.y}).normalized();
  std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll({from.x, from.y}, direction, 1000);
  // The loop below takes the first hit that fits, so the hits must run from near to far.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  for (const engine::RaycastHit2D& hit : hits) {
    engine::GameObject& hitObject = hit.collider->gameObject();
    const ItemMovement* hitMovement = hitObject.GetComponentInParent<ItemMovement>();
    const bool square = hitObject.CompareTag("GridSquare");
    const bool otherItem = hitObject.CompareTag("Item") && hitMovement != &im;
    // The item's own collider and other loose items do not stop the slide. A square with no
    // ItemMovement above it counts as it is.
    if (!(square || otherItem) || (hitMovement && !hitMovement->inGrid)) continue;
    const engine::Vector3 target = hitObject.transform().position();
    const engine::Vector2 along = (engine::Vector2{target.x, target.y} - engine::Vector2{from.x, from.y}).normalized();
    // Steps back 1.5 from the centre of the object hit. From (0, -5) towards a square at (0, 1)
    // the item lands at (0, -0.5).
    im.transform().SetPosition({target.x - along.x * 1.5f, target.y - along.y * 1.5f, 0});
    engine::Vector3 local = im.transform().localPosition();
    local.z = -1;
    im.transform().SetLocalPosition(local);
    // The preview goes back to where the item stood, so it does not jump along with it before the
    // movement starts.
    if (im.mousePreview) im.mousePreview->SetPosition({from.x, from.y, 0});
    im.StartCoroutine(im.MoveOverTime(16));
    return;
  }
}
