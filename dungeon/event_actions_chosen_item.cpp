// Event outcome actions on the item the player chose for the button: trading it for another,
// forging it, or destroying it.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/combat_calls.h"
#include "dungeon/event_actions.h"
#include "heroes/debug_item_manager.h"
#include "heroes/mana_stone.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "presentation/effect_particle_system.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "saves/meta_progress_save_manager.h"

namespace EventActions {
namespace {

using Requirements = EventButton::Requirements;
using Rarity = Item2::Rarity;
using Type = Item2::ItemType;

bool HasType(const Item2& item, Type type) { return std::ranges::find(item.itemType, type) != item.itemType.end(); }

// One step up, with Legendary as the ceiling: Rare and Legendary both give Legendary.
Rarity BetterRarity(Rarity rarity) {
  switch (rarity) {
    case Rarity::Common: return Rarity::Uncommon;
    case Rarity::Uncommon: return Rarity::Rare;
    default: return Rarity::Legendary;
  }
}

/// The button's special reward, which a relic gives half the time when the button has one.
Item2* SpecialReward(const EventButton& button, const Item2& chosen) {
  // The roll comes last, so it is made only for a relic on a button that has a special item; 0 out
  // of 0 and 1 gives the reward. Null sends the callers on to their normal draw.
  if (!button.specialItemToSpawn || !HasType(chosen, Type::Relic) || engine::Random::Range(0, 2) != 0) return nullptr;
  return button.specialItemToSpawn->GetComponent<Item2>();
}

void CreateWithLayout(Item2* reward) {
  if (reward) (void)ItemSpawner::InstantiateItemsFree(ItemSpawner::Items{reward}, true, {});
}

}  // namespace

// The actions below dereference `sacrificedItem` without testing it, so they need a button for
// which this is true and an item already chosen.
bool ChoosesAnItem(const EventButton& button) {
  switch (button.requirement) {
    case Requirements::itemSacrifice:
    case Requirements::itemSelect:
    case Requirements::itemSelectNonForged:
    case Requirements::carvingSelectNonForged:
    case Requirements::specificItemSacrifice:
      return true;
    default:
      return false;
  }
}

// Tries its sources in order until one gives an item: the special reward, a draw one rarity up, a
// draw at the item's own rarity, and last the chosen item's own template, looked up by name. If
// all of them fail, nothing is created.
void GetSameTypeBetterRarity(const Context& context) {
  const Item2& chosen = *context.button.sacrificedItem;
  Item2* reward = SpecialReward(context.button, chosen);
  if (!reward) {
    // Curses and relics are drawn with non-standard items allowed; other types are not.
    const bool nonStandard = HasType(chosen, Type::Curse) || HasType(chosen, Type::Relic);
    // An Uncommon item tries Rare and then Uncommon. A Legendary one draws from Legendary both
    // times.
    for (const Rarity rarity : {BetterRarity(chosen.rarity), chosen.rarity}) {
      const ItemSpawner::Items drawn = ItemSpawner::GetItems(1, {rarity}, chosen.itemType, {}, false, nonStandard, false);
      if (!drawn.empty() && drawn.front()) {
        reward = drawn.front();
        break;
      }
    }
  }
  if (!reward && DebugItemManager::main) reward = DebugItemManager::main->GetItem2ByName(chosen.displayName);
  CreateWithLayout(reward);
}

// A relic is first traded for another relic draw of its rarity. Other items, and relics for which
// that draw came back empty, get a draw over any type at the same rarity.
void GetDifferentItemSameRarity(const Context& context) {
  const Item2& chosen = *context.button.sacrificedItem;
  Item2* reward = SpecialReward(context.button, chosen);
  if (!reward && HasType(chosen, Type::Relic)) {
    const ItemSpawner::Items relics = ItemSpawner::GetItems(1, {chosen.rarity}, {Type::Relic}, false, true);
    if (!relics.empty()) reward = relics.front();
  }
  if (!reward) {
    const ItemSpawner::Items drawn = ItemSpawner::GetItems(1, {chosen.rarity}, {Type::Any}, true, false);
    if (!drawn.empty()) reward = drawn.front();
  }
  CreateWithLayout(reward);
}

void UpgradeItem(const Context& context) {
  // Only the first authored modifier counts; without one the item stays as it is.
  if (context.action.modifier.empty() || !context.action.modifier.front()) return;
  Item2& chosen = *context.button.sacrificedItem;
  // Every item forged by the button gets a modifier of its own, never the authored one.
  std::shared_ptr<Item2::Modifier> modifier = context.action.modifier.front()->Clone();
  // Empty lists get a default that reaches the item itself: any type, in its own area. They are
  // filled in on the clone, so the authored modifier keeps its empty lists.
  if (modifier->typesToModify.empty()) modifier->typesToModify = {Type::Any};
  if (modifier->areasToModify.empty()) modifier->areasToModify = {Item2::Area::self};
  const auto& effects = modifier->effects;
  // The first effect alone decides the route. An item status effect is applied to the item
  // straight away and the modifier isn't stored; any other modifier is kept whole in
  // `appliedModifiers`.
  if (!effects.empty() && effects.front() && effects.front()->type == Item2::Effect::Type::ItemStatusEffect) {
    if (MetaProgressSaveManager::main) {
      MetaProgressSaveManager::main->AddRunEvent(MetaProgressRecords::LastRun::RunEvents::forgedAnItem);
    }
    Item2::ApplyItemStatusEffect(chosen, *effects.front(), modifier->origin);
  } else {
    chosen.appliedModifiers.push_back(modifier);
  }
  if (auto* sprite = chosen.GetComponentInChildren<engine::SpriteRenderer>()) {
    if (EffectParticleSystem::Instance) EffectParticleSystem::Instance->CopySprite(sprite, EffectParticleSystem::ParticleType::forge);
    combat::PlaySound("forge");
  }
}

void AddNewModifier(const Context& context) {
  if (context.action.modifier.empty() || !context.action.modifier.front()) return;
  // Goes into the item's `modifiers`, not the `appliedModifiers` that UpgradeItem fills, and gets
  // no default types or areas. The clone keeps two items given the same action from sharing one
  // modifier.
  context.button.sacrificedItem->modifiers.push_back(context.action.modifier.front()->Clone());
}

void GetItemOfSameSize(const Context& context) {
  GameManager* run = GameManager::main;
  ItemMovement* movement = context.button.sacrificedItem->itemMovement.get();
  if (!run || !movement) return;
  // The size is the number of spaces the chosen item needs. The layout follows the spawn so that
  // it takes in the new item.
  run->SpawnItemOfSize(movement->GetSpacesNeeded(), false);
  run->MoveAllItems();
}

void UpgradeMana(const Context& context) {
  if (auto* stone = context.button.sacrificedItem->GetComponent<ManaStone>()) {
    // Raises the limit first and then refills to it: a stone at 2 of 5 with a value of 3 ends at 8
    // of 8.
    stone->maxPower += context.action.value;
    stone->currentPower = stone->maxPower;
  }
}

void DestroySelectedItem(const Context& context) {
  // An item without a movement component is left alone.
  if (ItemMovement* movement = context.button.sacrificedItem->itemMovement.get()) movement->DelayDestroy();
}

}  // namespace EventActions
