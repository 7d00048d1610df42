// ItemSpawner: creating live items from templates, as returnable offers or free.
#include "backpack/item_movement.h"
#include "mods/modded_item.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

namespace {

/// Where offer i of n stands: one centred row for up to five, else four over a centred second row.
engine::Vector3 OfferPosition(size_t i, size_t n) {
  constexpr float kSpacing = 1.5f;
  const float index = float(i);
  const float count = float(n);
  // Taking the row's middle, (count − 1) / 2, off the index centres it: three offers stand at x
  // −1.5, 0 and 1.5.
  if (n <= 5) return {kSpacing * (index - (count - 1) / 2), -5, 0};
  if (i < 4) return {kSpacing * (index - 1.5f), -4, 0};
  // The second row holds the n − 4 offers left, so its middle is (n − 5) / 2. With 7 offers the
  // first row runs from x −2.25 to 2.25 and the second stands at −1.5, 0 and 1.5.
  return {kSpacing * ((index - 4) - (count - 5) / 2), -6, 0};
}

/// Makes the copy return to where it now stands when it is dropped outside the backpack.
void MakeReturnable(engine::GameObject& copy, ItemMovement& movement) {
  movement.returnsToOutOfInventoryPosition = true;
  movement.outOfInventoryRotation = {};
  // Read from the copy's present place, so the copy must already be positioned. A modded item
  // records its world position, any other its position relative to the parent.
  movement.outOfInventoryPosition =
      copy.GetComponent<ModdedItem>() ? copy.transform().position() : copy.transform().localPosition();
}

}  // namespace

ItemSpawner::Objects ItemSpawner::InstantiateItems(const Items& items) {
  Objects offered;
  for (size_t i = 0; i < items.size(); ++i) {
    // A null entry is skipped but still counts in items.size(), so its place in the row stays as a
    // gap.
    if (!items[i]) continue;
    engine::GameObject* copy = engine::Instantiate(items[i]->gameObject(), OfferPosition(i, items.size()), 0);
    ItemMovement* movement = copy->GetComponent<ItemMovement>();
    if (!movement) {  // nothing to drag: left inactive, not offered
      copy->SetActive(false);
      continue;
    }
    MakeReturnable(*copy, *movement);
    copy->SetActive(true);
    offered.push_back(copy);
  }
  return offered;
}

ItemSpawner::Objects ItemSpawner::InstantiateItems(const ItemsToSpawn& itemsToSpawn) {
  Items items;
  items.reserve(itemsToSpawn.size());
  for (const ItemToSpawn& record : itemsToSpawn) items.push_back(record.item);
  Objects offered = InstantiateItems(items);
  if (GameManager* run = GameManager::main) {
    // Created items and records pair by position, as the lucky markers always have.
    for (size_t i = 0; i < offered.size() && i < itemsToSpawn.size(); ++i) {
      // Called for unlucky offers too, with false, whereas CreateFree makes the call only for
      // lucky ones.
      run->ShowGotLucky(&offered[i]->transform(), itemsToSpawn[i].gotLucky);
    }
  }
  return offered;
}

engine::GameObject* ItemSpawner::InstantiateItems(Item2* item) {
  if (!item) return nullptr;
  // Naming the type Items picks the list overload; as the only entry, the offer stands at x 0, y
  // −5.
  const Objects offered = InstantiateItems(Items{item});
  return offered.empty() ? nullptr : offered.front();
}

engine::GameObject* ItemSpawner::InstantiateItems(const ItemToSpawn& itemToSpawn) {
  if (!itemToSpawn.item) return nullptr;
  const Objects offered = InstantiateItems(ItemsToSpawn{itemToSpawn});
  return offered.empty() ? nullptr : offered.front();
}

namespace {

// The zero vector means that no position was given, so the copy stays where the template stands.
// Any other vector sets x and y, and z becomes 0.
engine::GameObject* CreateFree(const Item2& item, engine::Vector2 position, bool gotLucky) {
  engine::GameObject* copy = engine::Instantiate(item.gameObject());
  if (gotLucky && GameManager::main) GameManager::main->ShowGotLucky(&copy->transform(), true);
  copy->SetActive(true);
  if (position != engine::Vector2{0, 0}) copy->transform().SetPosition({position.x, position.y, 0});
  return copy;
}

// Runs once after the whole list has been created, since MoveAllItems is not told which copies are
// new; without a run nothing is moved.
void MoveIntoView(bool initiateMove) {
  if (initiateMove && GameManager::main) GameManager::main->MoveAllItems();
}

}  // namespace

// All copies of one call go to the same position; nothing here spreads them out.
ItemSpawner::Objects ItemSpawner::InstantiateItemsFree(const Items& items, bool initiateMove, engine::Vector2 position) {
  Objects created;
  for (const Item2* item : items) {
    if (item) created.push_back(CreateFree(*item, position, false));
  }
  MoveIntoView(initiateMove);
  return created;
}

ItemSpawner::Objects ItemSpawner::InstantiateItemsFree(const ItemsToSpawn& itemsToSpawn, bool initiateMove,
                                                       engine::Vector2 position) {
  Objects created;
  for (const ItemToSpawn& record : itemsToSpawn) {
    if (record.item) created.push_back(CreateFree(*record.item, position, record.gotLucky));
  }
  MoveIntoView(initiateMove);
  return created;
}

engine::GameObject* ItemSpawner::InstantiateItemFree(const Items& items) {
  const Objects created = InstantiateItemsFree(items, false, {0, 0});
  return created.empty() ? nullptr : created.front();
}

engine::GameObject* ItemSpawner::InstantiateItemFree(Item2* item, engine::Vector2 position) {
  if (!item) return nullptr;
  // The list holds one non-null item, so exactly one copy comes back and front() has an element to
  // return.
  return InstantiateItemsFree(Items{item}, false, position).front();
}

engine::GameObject* ItemSpawner::InstantiateItemFree(const engine::GameObject* item) {
  Item2* template2 = item ? item->GetComponent<Item2>() : nullptr;
  return template2 ? InstantiateItemFree(template2, {0, 0}) : nullptr;
}
