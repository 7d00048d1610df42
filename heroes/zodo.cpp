#include "heroes/zodo.h"

#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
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

void Zodo::RemoveCarvingFromLists(const engine::GameObject& card) {
  for (auto* pile : {&undrawn, &hand, &discard}) {
    std::erase_if(*pile, [&](const auto& held) { return held.get() == &card; });
  }
}

void Zodo::AddNewCarvingToUndrawn(engine::GameObject& carving) {
  const bool held = std::any_of(undrawn.begin(), undrawn.end(), [&](const auto& card) { return card.get() == &carving; });
  if (!held) undrawn.emplace_back(&carving);
  carving.SetActive(false);
}

void Zodo::MarkAllAsOwned() {
  for (const auto& carving : undrawn) {
    if (Item2* item = carving ? carving->GetComponent<Item2>() : nullptr) item->isOwned = true;
  }
}

std::vector<Item2*> Zodo::GetAllCarvings() const {
  std::vector<Item2*> carvings;
  for (const auto* pile : {&undrawn, &hand, &discard}) {
    for (const auto& card : *pile) {
      if (Item2* item = card ? card->GetComponent<Item2>() : nullptr) carvings.push_back(item);
    }
  }
  return carvings;
}

std::vector<engine::GameObject*> Zodo::GetActiveCarvings() const {
  std::vector<engine::GameObject*> played;
  for (const auto& card : hand) {
    const Item2* item = card ? card->GetComponent<Item2>() : nullptr;
    if (item && card->activeInHierarchy() && item->itemMovement && item->itemMovement->inGrid) played.push_back(card.get());
  }
  return played;
}

int Zodo::CalculateClearTotalDamage() const {
  int count = static_cast<int>(GetActiveCarvings().size());
  if (Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::crackedBottle)) count = count * (count + 1) / 2;
  int damage = 2 * count;
  if (Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::onFullInventory) && GridSquare::BackpackIsFull()) {
    damage *= 2;
  }
  return damage;
}

void Zodo::AddCarving(engine::GameObject& carving) {
  if (std::none_of(hand.begin(), hand.end(), [&](const auto& held) { return held.get() == &carving; })) {
    hand.emplace_back(&carving);
  }
}
