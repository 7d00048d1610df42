#include "heroes/zodo.h"

#include "items/item2.h"

Zodo* Zodo::main = nullptr;

void Zodo::Awake() { main = this; }

void Zodo::OnDestroy() {
  if (main == this) main = nullptr;
}

void Zodo::MarkAllAsOwned() {
  for (const auto& carving : undrawn) {
    if (Item2* item = carving ? carving->GetComponent<Item2>() : nullptr) item->isOwned = true;
  }
}
