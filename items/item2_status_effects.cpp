// Item status effects: flags and counters carried by items.
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "items/item2.h"

namespace {
Item2::Modifier::Length ModifierLengthOf(Item2::ItemStatusEffect::Length length) {
  using L = Item2::ItemStatusEffect::Length;
  switch (length) {
    case L::turns: return Item2::Modifier::Length::forTurn;
    case L::combats: return Item2::Modifier::Length::forCombat;
    case L::permanent: return Item2::Modifier::Length::permanent;
    default: return Item2::Modifier::Length::whileActive;
  }
}
}  // namespace

// Applies the first item status effect of `effect`. The carving-deck kinds, the mana-network
// rebuild for conductive items and the reset of items that may not be rotated come with the
// deck, the networks and the grid moves.
void Item2::ApplyItemStatusEffect(Item2& item, const Effect& effect, const std::string& name) {
  if (effect.itemStatusEffect.empty()) return;
  ItemStatusEffect& entry = *effect.itemStatusEffect.front();
  entry.source = name;
  using T = ItemStatusEffect::Type;
  const auto costType = entry.type == T::AddToManaCost     ? Cost::Type::mana
                        : entry.type == T::AddToEnergyCost ? Cost::Type::energy
                                                           : Cost::Type::gold;
  if (entry.type == T::AddToManaCost || entry.type == T::AddToEnergyCost || entry.type == T::AddToGoldCost) {
    if (!item.costs.empty()) item.AddCost(costType, entry.num, ModifierLengthOf(entry.length), item.costs);
  } else if (entry.type != T::DiscardCarving && entry.type != T::BanishCarving) {
    bool matched = false;
    for (const auto& held : item.activeItemStatusEffects) {
      if (held->source != entry.source && !(held->type == T::canBeForged && entry.type == T::canBeForged)) continue;
      matched = true;
      const bool adds = entry.length == ItemStatusEffect::Length::permanent || held->type == T::invisbleCharge;
      held->num = adds ? held->num + entry.num : entry.num;
    }
    if (!matched) {
      auto copy = entry.Clone();
      copy->showOnCard = true;
      item.activeItemStatusEffects.push_back(std::move(copy));
      item.ReconsiderForGhostRoutine();
    }
  }
  item.SetColor();
}

int Item2::GetStatusEffectValue(ItemStatusEffect::Type type) const {
  auto it = std::find_if(activeItemStatusEffects.begin(), activeItemStatusEffects.end(),
                         [type](const auto& status) { return status->type == type; });
  return it == activeItemStatusEffects.end() ? -1 : (*it)->num;
}

Item2::Items Item2::GetItemsWithStatusEffect(ItemStatusEffect::Type itemStatusEffect, const engine::Transform* parentGrid,
                                             bool allowOutside) {
  Items items = GetItemsWithStatusEffectInThisList(allowOutside ? GetAllItems() : GetAllItemsInGrid(), itemStatusEffect);
  items = FilterItemsByInventory(items, parentGrid);
  std::erase_if(items, [](Item2* item) {
    return item->CheckForStatusEffect(ItemStatusEffect::Type::disabled) || !item->itemMovement ||
           ItemPouch::FindPouchForItem(&item->gameObject());
  });
  return items;
}

bool Item2::GetItemStatusEffectBool(ItemStatusEffect::Type type) {
  const Items inGrid = GetAllItemsInGrid();
  return std::any_of(inGrid.begin(), inGrid.end(), [type](const Item2* item) { return item->CheckForStatusEffect(type); });
}

bool Item2::UseItemIndirectWithStatusEffect(ItemStatusEffect::Type, const engine::Transform*) {
  // Indirect item use arrives with the player's battle actions; until then no item can be used.
  return false;
}

void Item2::RemoveAllModifiers(const std::vector<Modifier::Length>& lengths, int value) {
  for (Item2* item : allItems) item->RemoveModifiers(lengths, value);
}

// What ending a turn or a combat also refills on the item comes with the modifier rules.
void Item2::RemoveModifiers(const std::vector<Modifier::Length>& lengths, int) {
  if (!IsAlive()) return;
  const auto listed = [&lengths](const std::shared_ptr<Modifier>& modifier) {
    return modifier && std::find(lengths.begin(), lengths.end(), modifier->length) != lengths.end();
  };
  std::erase_if(modifiers, listed);
  std::erase_if(appliedModifiers, listed);
}

void Item2::RemoveStatusEffect(ItemStatusEffect::Type type, ItemStatusEffect::Length length) {
  std::erase_if(activeItemStatusEffects, [&](const std::shared_ptr<ItemStatusEffect>& entry) {
    return entry && entry->type == type && entry->length == length;
  });
}
