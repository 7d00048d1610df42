// ItemPouch: the live pouches and the pouch lookups.
#include "backpack/item_pouch.h"

#include <algorithm>

#include "items/item2.h"

std::vector<ItemPouch*> ItemPouch::itemPouches;

ItemPouch::~ItemPouch() { std::erase(itemPouches, this); }

void ItemPouch::Start() { itemPouches.push_back(this); }

ItemPouch* ItemPouch::GetOpenPouch() {
  for (ItemPouch* pouch : itemPouches) {
    if (pouch->open) return pouch;
  }
  return nullptr;
}

ItemPouch* ItemPouch::FindPouchForItem(const engine::GameObject* item) {
  for (ItemPouch* pouch : itemPouches) {
    if (std::any_of(pouch->itemsInside.begin(), pouch->itemsInside.end(),
                    [&](const auto& member) { return member.get() == item; })) {
      return pouch;
    }
  }
  return nullptr;
}

std::vector<Item2*> ItemPouch::GetAllItem2sFromPouches() {
  std::vector<Item2*> items;
  for (ItemPouch* pouch : itemPouches) {
    for (const auto& inside : pouch->itemsInside) {
      if (Item2* item = inside ? inside->GetComponent<Item2>() : nullptr) items.push_back(item);
    }
  }
  return items;
}

void ItemPouch::CloseAllPouches() {
  for (ItemPouch* pouch : itemPouches) {
    if (pouch && pouch->IsAlive()) pouch->open = false;
  }
}
