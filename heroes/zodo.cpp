#include "heroes/zodo.h"

#include <algorithm>

#include "items/item2.h"

Zodo* Zodo::main = nullptr;

void Zodo::Awake() { main = this; }

void Zodo::OnDestroy() {
  if (main == this) main = nullptr;
}

bool Zodo::IsDrawn(const engine::GameObject& card) const {
  auto holds = [&card](const auto& pile) {
    return std::any_of(pile.begin(), pile.end(), [&](const auto& held) { return held.get() == &card; });
  };
  return !holds(undrawn) && !holds(discard);
}

void Zodo::MarkAllAsOwned() {
  for (const auto& carving : undrawn) {
    if (Item2* item = carving ? carving->GetComponent<Item2>() : nullptr) item->isOwned = true;
  }
}
