// ItemPouch: the places a pouch resolves, the queries and changes over all pouches, and the hooks
// the run save brackets its writing and reading with.
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "heroes/pet_item2.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "run/game_manager.h"

// Holds the pouches without owning them: Start adds each one and the destructor removes it.
std::vector<ItemPouch*> ItemPouch::itemPouches;

// ---- resolving places ----

bool ItemPouch::IsValidSceneTransform(const engine::Transform* target) {
  return target && target->gameObject().IsAlive() && !target->gameObject().isTemplate();
}

// Searches depth first and tests a node before its children, so root itself can be the result and
// an early branch wins over a shallower match in a later one.
engine::Transform* ItemPouch::FindTaggedTransformInHierarchy(engine::Transform* root, std::string_view tag) {
  if (!root) return nullptr;
  if (root->gameObject().CompareTag(tag)) return root;
  for (engine::Transform* child : root->children()) {
    if (engine::Transform* found = FindTaggedTransformInHierarchy(child, tag)) return found;
  }
  return nullptr;
}

// Prefers the transform the GameManager holds and searches by tag only if that one is absent, dead
// or a template. The result is null when both fail, so callers have to test it.
engine::Transform* ItemPouch::GetInventoryTransform() {
  if (GameManager::main && IsValidSceneTransform(GameManager::main->inventoryTransform.get())) {
    return GameManager::main->inventoryTransform.get();
  }
  engine::GameObject* inventory = engine::GameObject::FindWithTag("Inventory");
  return inventory ? &inventory->transform() : nullptr;
}

// Tries the GameManager's parent, then the tag below the inventory root, then the tag anywhere.
// With a root given, the manager's parent counts only if it lies below that root; with null it is
// accepted wherever it hangs.
engine::Transform* ItemPouch::GetItemsParentTransform(engine::Transform* inventoryRoot) {
  if (GameManager::main) {
    engine::Transform* itemsParent = GameManager::main->itemsParent.get();
    if (IsValidSceneTransform(itemsParent) && (!inventoryRoot || itemsParent->IsChildOf(*inventoryRoot))) {
      return itemsParent;
    }
  }
  if (!inventoryRoot) inventoryRoot = GetInventoryTransform();
  if (engine::Transform* found = FindTaggedTransformInHierarchy(inventoryRoot, "ItemParent")) return found;
  engine::GameObject* tagged = engine::GameObject::FindWithTag("ItemParent");
  return tagged ? &tagged->transform() : nullptr;
}

// ---- all pouches ----

std::vector<ItemPouch*> ItemPouch::LivePouches() {
  // Builds a copy, so a pouch that joins or leaves the registry during a caller's loop does not
  // invalidate that loop.
  std::vector<ItemPouch*> live;
  for (ItemPouch* pouch : itemPouches) {
    if (pouch->IsAlive()) live.push_back(pouch);
  }
  return live;
}

bool ItemPouch::AnyPouchesHovered() {
  const auto live = LivePouches();
  return std::any_of(live.begin(), live.end(), [](const ItemPouch* p) { return p->isHoveringOver; });
}

bool ItemPouch::AnyPouchOpenAnimationsRunning() {
  // Walks backwards so that erasing is simple: erase returns the position after the gap, and the
  // next decrement lands on the entry before it. With A, B, C and C destroyed, erase yields the
  // end and the walk continues at B. An early return leaves the entries before it unchecked.
  for (auto at = itemPouches.end(); at != itemPouches.begin();) {
    --at;
    if (!(*at)->IsAlive()) {
      at = itemPouches.erase(at);
      continue;
    }
    // A delayed opening that is still waiting counts as running too, so the answer is already true
    // before the pouch is open.
    if ((*at)->IsOpenAnimationRunning() || (*at)->openingRoutine) return true;
  }
  return false;
}

ItemPouch* ItemPouch::GetOpenPouch() {
  for (ItemPouch* pouch : LivePouches()) {
    if (pouch->open) return pouch;
  }
  return nullptr;
}

// Compares object identity and looks at closed pouches as well as open ones. If several pouches
// list the object, the first in registration order is returned.
ItemPouch* ItemPouch::FindPouchForItem(const engine::GameObject* item) {
  if (!item) return nullptr;
  for (ItemPouch* pouch : LivePouches()) {
    const Objects& inside = pouch->itemsInside;
    if (std::any_of(inside.begin(), inside.end(), [&](const auto& member) { return member.get() == item; })) return pouch;
  }
  return nullptr;
}

std::vector<engine::GameObject*> ItemPouch::FindItemsInPouches(const std::vector<engine::GameObject*>& items) {
  std::vector<engine::GameObject*> held;
  // The result keeps the order of the input, and an item passed twice comes back twice.
  for (engine::GameObject* item : items) {
    if (FindPouchForItem(item)) held.push_back(item);
  }
  return held;
}

std::vector<Item2*> ItemPouch::GetAllItem2sFromPouches() {
  std::vector<Item2*> items;
  for (const ItemPouch* pouch : LivePouches()) {
    for (engine::GameObject* member : pouch->LiveMembers()) {
      if (auto* item = member->GetComponent<Item2>()) items.push_back(item);
    }
  }
  return items;
}

// Overwrites wasIn in any case, so the caller's earlier value does not matter. The object leaves
// each list that names it, not just the first, and is itself neither moved nor destroyed.
void ItemPouch::RemoveItemFromPouches(const engine::GameObject* item, bool& wasIn) {
  wasIn = false;
  for (ItemPouch* pouch : LivePouches()) {
    if (std::erase_if(pouch->itemsInside, [&](const auto& member) { return member.get() == item; }) == 0) continue;
    wasIn = true;
    if (pouch->petItem) pouch->petItem->SetupPetEffects();
  }
}

void ItemPouch::CloseAllPouches() {
  for (ItemPouch* pouch : LivePouches()) pouch->ClosePouch();
}

void ItemPouch::AllPouchesMarkAllItemsAsOwned() {
  for (ItemPouch* pouch : LivePouches()) pouch->MarkAllItemsAsOwned();
}

void ItemPouch::DeleteAllitemsRoll(int& numRemoved) {
  numRemoved = 0;
  for (ItemPouch* pouch : LivePouches()) {
    pouch->SetActiveAllPouchItems(true);
    // The index advances only when nothing was deleted. With members a, b, c and b deleted at
    // index 1, c moves to index 1 and is examined next; advancing as well would skip it. Empty
    // references are stepped over and stay in the list.
    for (size_t i = 0; i < pouch->itemsInside.size();) {
      engine::GameObject* member = pouch->itemsInside[i].get();
      auto* movement = member ? member->GetComponent<ItemMovement>() : nullptr;
      if (movement && movement->returnsToOutOfInventoryPosition) {
        ++numRemoved;
        pouch->DeleteItem(*movement);  // the next member moves into this slot
      } else {
        ++i;
      }
    }
    // Members end up hidden, whether or not they were visible before the call.
    pouch->SetActiveAllPouchItems(false);
  }
}

void ItemPouch::RemoveAll() {
  for (ItemPouch* pouch : LivePouches()) {
    // Forgets the members without destroying their objects. Effects are recomputed after the list
    // is empty, so the pet sees no treats.
    pouch->itemsInside.clear();
    if (pouch->petItem) pouch->petItem->SetupPetEffects();
  }
}

void ItemPouch::SetActiveAllPouchesAllItems(bool active) {
  for (ItemPouch* pouch : LivePouches()) pouch->SetActiveAllPouchItems(active);
}

// ---- the save and load hooks ----

void ItemPouch::RestoreAllAfterLoad() {
  for (ItemPouch* pouch : LivePouches()) pouch->RestoreAfterLoad();
}

void ItemPouch::SyncAllItemsInsideList() {
  size_t total = 0;
  for (ItemPouch* pouch : LivePouches()) {
    const size_t before = pouch->itemsInside.size();
    pouch->SyncItemsInsideList();
    const size_t after = pouch->itemsInside.size();
    // The warning compares counts only. Going from 3 members to 2 is logged, while a rebuild that
    // ends with the same number passes silently.
    if (after != before) {
      engine::Debug::LogWarning("ItemPouch [" + pouch->gameObject().name + "] itemsInside列表不同步！修复前: " +
                                std::to_string(before) + ", 修复后: " + std::to_string(after));
    }
    total += after;
  }
  if (total > 0) engine::Debug::Log("总共同步了 " + std::to_string(total) + " 个ItemPouch物品");
}

// Hangs the members under their own pouch, one of the signs BelongsToThisPouch accepts.
// SetAllItemsToItemsParent is the counterpart that moves them back.
void ItemPouch::SetAllItemsToPouchParent() {
  for (ItemPouch* pouch : LivePouches()) pouch->SetAllItemsParent(&pouch->transform());
}

void ItemPouch::SetAllItemsToItemsParent() {
  // Null means no particular inventory root is required. If no parent can be found, the members
  // stay where they are and the error is logged.
  engine::Transform* itemsParent = GetItemsParentTransform(nullptr);
  if (!itemsParent) {
    engine::Debug::LogError("ItemPouch could not resolve ItemParent while restoring pouch items.");
    return;
  }
  for (ItemPouch* pouch : LivePouches()) pouch->SetAllItemsParent(itemsParent);
}
