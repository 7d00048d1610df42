// Applying modifiers: the modifier sequence over the items of a modifier's area, added
// modifiers, and the end of everything whose length runs out.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "dungeon/store.h"
#include "frontend/player_stat_tracking.h"
#include "heroes/carving.h"
#include "heroes/debug_item_manager.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_item2.h"
#include "heroes/stackable_item.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/item_spawner.h"
#include "run/item_switcher.h"
#include "run/run_type_manager.h"

namespace {

using Effect = Item2::Effect;
using EffectType = Effect::Type;
using ItemType = Item2::ItemType;
using Length = Item2::Modifier::Length;
using StatusLength = Item2::ItemStatusEffect::Length;
using Kind = Item2::Trigger::ActionTrigger;

// Compares with ==, so for shared pointers it asks whether the same record is in the list, not one
// with equal content.
template <class T>
bool Has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool HasType(const Item2& item, ItemType type) { return Has(item.itemType, type); }

/// A refusal shown over the item; the effect then does nothing else.
void PopUpAt(const Item2& item, const char* key) {
  if (!PopUpManager::main) return;
  const std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
  const engine::Vector3 at = item.transform().position();
  PopUpManager::main->CreatePopUp(text, {at.x, at.y});
}

void PlaySound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

// Sets matching limits back to their full value whatever was left: value 3 with 1 remaining
// becomes 3, not 4. Limits of other types are untouched.
void RefillUses(Item2& item, Item2::LimitedUses::Type type) {
  for (const auto& limit : item.usesLimits) {
    if (limit->type == type) limit->currentValue = limit->value;
  }
}

/// A carving move without an item status effect of its own gets one, then waits, as other
/// item status effects of modifiers do, for the end of the queued actions.
void QueueItemStatusEffect(Item2& owner, Item2& item, const Item2::Modifier& modifier, const std::shared_ptr<Effect>& effect) {
  // The owner's cached link is empty until its Start has run, hence the fallback to the global
  // one. With neither, the effect is not queued.
  GameFlowManager* flow = owner.gameFlowManager ? owner.gameFlowManager.get() : GameFlowManager::main;
  if (flow) flow->itemStatusEffectsToApplyAtEndOfQueuedActions.emplace_back(modifier.name, &item, effect, false);
}

// Writes into the effect record itself, so the move is added on first use and found there on later
// ones. A status that the effect already carries is kept, even one of another type.
void EnsureCarvingMove(Effect& effect, Item2::ItemStatusEffect::Type type) {
  if (!effect.itemStatusEffect.empty()) return;
  auto move = std::make_shared<Item2::ItemStatusEffect>();
  move->type = type;
  move->length = StatusLength::turns;
  effect.itemStatusEffect.push_back(std::move(move));
}

void Consider(Item2& owner, Kind trigger, Item2* activeItem) {
  GameFlowManager* flow = owner.gameFlowManager ? owner.gameFlowManager.get() : GameFlowManager::main;
  if (flow) flow->ConsiderAllEffectsPublic(trigger, activeItem, {}, true, false);
}

/// Drops the cost modifiers of the listed lengths; a cost added by them alone goes with them.
void EndCostModifiers(Item2::CostList& costs, const std::vector<Length>& lengths) {
  std::erase_if(costs, [&](const std::shared_ptr<Item2::Cost>& cost) {
    std::erase_if(cost->costModifiers, [&](const auto& change) { return Has(lengths, change->length); });
    // A cost with a base value outlives its modifiers: base 2 with one forTurn change is still 2
    // after the turn. An unset base with only that change has nothing left and is removed.
    return cost->costModifiers.empty() && cost->baseValue == Item2::kUnset;
  });
}

/// The catalogue's template of the item, found by its display name; none is logged.
const engine::GameObject* TemplateOf(const Item2& item) {
  const engine::GameObject* found =
      DebugItemManager::main ? DebugItemManager::main->GetItemByName(Item2::GetDisplayName(item.gameObject().name)) : nullptr;
  if (!found) engine::Debug::Log("Duplicate: no template of " + item.gameObject().name);
  return found;
}

/// One template of the item's rarity and types, non-standard ones only for a non-standard item.
const engine::GameObject* DrawOfSameType(const Item2& item) {
  const auto drawn = ItemSpawner::GetItems(1, {item.rarity}, item.itemType, false, !item.isStandard);
  // An empty draw gives null rather than reading the front of an empty list.
  return drawn.empty() ? nullptr : &drawn.front()->gameObject();
}

}  // namespace

// Reads the item only before the wait, so the item may disappear while the new one finds its
// place. A null object ends the routine at once.
engine::Coroutine Item2::PlaceNear(const Item2& item, engine::GameObject* made) {
  if (!made) co_return;
  // The new item forgets the record its template pointed at; its own is found when it starts.
  if (auto* movement = made->GetComponent<ItemMovement>()) movement->myItem = {};
  made->transform().SetPosition(item.transform().position());
  co_await ConsiderReorganizeEventAfterSpawn(engine::Ref<engine::GameObject>(made));
}

// Effects fall into two kinds. Some act on the item at once and set acted; the others leave the
// modifier attached to the item, where it goes on counting until RemoveModifiers ends it.
engine::Coroutine Item2::ApplyModifier(std::shared_ptr<Modifier> modifier, AlreadyActivated& alreadyActivatedItems,
                                       std::vector<Enemy*>& /*enemiesEffected*/) {
  // A copy or a drawn item waits for its place, so the items are held as handles across frames.
  const engine::Ref<Item2> owner(this);
  std::vector<engine::Ref<Item2>> found;
  {
    std::vector<Item2*> inArea;
    std::vector<GridSquare*> squares;
    FindItemsAndGridsinArea(inArea, squares, modifier->areasToModify, modifier->areaDistance, nullptr,
                            &modifier->typesToModify, &modifier->excludedTypes, true, false, true);
    // The raw pointers are turned into handles before any wait can happen, and the raw lists end
    // with this block.
    found.assign(inArea.begin(), inArea.end());
  }
  bool activateEffect = false;
  // Looks for this modifier coming from this owner. It is worked out once, before the loop, so
  // Activate reaches each matching item of the present run, while a later run with the same pair
  // skips it.
  const bool alreadyActivated = std::any_of(alreadyActivatedItems.begin(), alreadyActivatedItems.end(), [&](const auto& pair) {
    return pair.modifier == modifier && pair.item.get() == this;
  });

  for (const engine::Ref<Item2>& handle : found) {
    // A wait in the previous round may have outlived the owner. Its members are used below, so
    // this must be tested before anything else.
    if (!owner) break;
    Item2* item = handle.get();
    if (!item) continue;
    // For a combo, lying in the area is not enough; the item must also have been picked as the
    // recipient.
    if (modifier->trigger && modifier->trigger->trigger == Kind::onComboUse && !item->isChosenAsComboRecepient) continue;
    if (!ShareItemTypes(item->itemType, modifier->typesToModify, modifier->excludedTypes)) continue;

    // One acting effect is enough to set this for the whole modifier. A modifier that mixes
    // Destroy with a value effect is therefore not attached to the item.
    bool acted = false;
    for (const auto& effect : modifier->effects) {
      // Duplicate and getItemOfSameType wait for a place, so both the owner and the item are
      // tested again before the next effect.
      if (!owner || !handle) break;
      const int rounded = engine::Numbers::RoundToInt(effect->value);
      switch (effect->type) {
        case EffectType::resetUses:
          if (HasType(*item, ItemType::Relic)) {
            // The refusal still counts as acting, otherwise the modifier would be attached to the
            // relic below.
            PopUpAt(*item, "gm90");
          } else {
            RefillUses(*item, LimitedUses::Type::total);
          }
          acted = true;
          break;
        case EffectType::resetUsesPerCombat:
        case EffectType::resetUsesPerTurn: {
          const bool perTurn = effect->type == EffectType::resetUsesPerTurn;
          if (HasType(*item, ItemType::Relic)) {
            PopUpAt(*item, "gm90");
          } else {
            RefillUses(*item, perTurn ? LimitedUses::Type::perTurn : LimitedUses::Type::perCombat);
            // Refilled uses alone would not make the item usable while it carries the disabled
            // status, so the one of the matching length goes too: turns for a per-turn refill,
            // combats for a per-combat one.
            item->RemoveStatusEffect(ItemStatusEffect::Type::disabled, perTurn ? StatusLength::turns : StatusLength::combats);
          }
          acted = true;
          break;
        }
        case EffectType::Destroy: {
          if (PlayerStatTracking::main) PlayerStatTracking::main->AddStat("Items destroyed", 1);
          PlaySound(engine::Random::Cosmetic().Range(0, 2) == 1 ? "destroy2" : "destroy1");
          // Other effects hear of the destruction before DelayDestroy is called. An item already
          // marked destroyed does not set off the trigger a second time.
          if (!item->destroyed) Consider(*this, Kind::whenThisDestroys, this);
          if (item->itemMovement) item->itemMovement->DelayDestroy();
          acted = true;
          break;
        }
        case EffectType::Activate:
          if (HasType(*item, ItemType::Core)) {
            PopUpAt(*item, "gm89");
          } else if (!alreadyActivated) {
            EnergyEmitter* emitter = item->GetComponent<EnergyEmitter>();
            if (emitter && item->CanBeUsed(false, costs, true, nullptr, false)) emitter->CreateEnergy();
            // Only noted here; the pair is recorded after the loop, so that the remaining items of
            // this run are activated as well.
            activateEffect = true;
            GameFlowManager* flow = gameFlowManager ? gameFlowManager.get() : GameFlowManager::main;
            if (flow) flow->ConsiderItemUseIndirect(item);
          }
          acted = true;
          break;
        case EffectType::ItemStatusEffect:
          // The first status of the effect decides for the whole effect whether it is applied now
          // or queued. An effect without a status is queued.
          if (!effect->itemStatusEffect.empty() && effect->itemStatusEffect.front()->applyRightAway) {
            ApplyItemStatusEffect(*item, *effect, modifier->name);
          } else {
            QueueItemStatusEffect(*this, *item, *modifier, effect);
          }
          acted = true;
          break;
        case EffectType::AddCharge:
          item->AddCharge(rounded);
          acted = true;
          break;
        case EffectType::DiscardCarving:
          // The discard trigger is considered while the carving is still in the grid, before its
          // move is queued. A carving outside the grid is queued without it.
          if (item->itemMovement && item->itemMovement->inGrid) Consider(*this, Kind::onDiscard, item);
          EnsureCarvingMove(*effect, ItemStatusEffect::Type::DiscardCarving);
          QueueItemStatusEffect(*this, *item, *modifier, effect);
          engine::Debug::LogError("Discarding carving " + item->gameObject().name + " by " + modifier->name);
          acted = true;
          break;
        case EffectType::BanishCarving:
          EnsureCarvingMove(*effect, ItemStatusEffect::Type::BanishCarving);
          QueueItemStatusEffect(*this, *item, *modifier, effect);
          acted = true;
          break;
        case EffectType::SummonPet:
          if (PetItem2* pet = item->GetComponent<PetItem2>()) pet->SummonPet();
          break;
        case EffectType::ClearItemStatusEffectOfType:
          if (!effect->itemStatusEffect.empty()) ClearItemStatusEffect(*item, effect->itemStatusEffect.front()->type);
          acted = true;
          break;
        case EffectType::Cleanse:
          item->Cleanse();
          acted = true;
          break;
        case EffectType::RemoveFromGrid:
          if (item->itemMovement) {
            item->itemMovement->RemoveFromGrid();
            item->itemMovement->MoveOutOfGrid(true, true);
          }
          acted = true;
          break;
        case EffectType::storeVE8Charge:
          // The owner takes the ball's energy in, and the ball ends.
          if (EnergyBall* ball = EnergyBall::GetCurrentEnergyBall()) {
            // The ball's energy replaces the owner's charges instead of adding to them: 2 charges
            // and a ball of 5 give 5. It is read before the ball is destroyed.
            currentCharges = ball->energyValue;
            ball->DestroyEnergy();
          }
          acted = true;
          break;
        case EffectType::resetComponentHeat:
          if (EnergyEmitter* emitter = item->GetComponent<EnergyEmitter>()) emitter->ResetHeat();
          acted = true;
          break;
        case EffectType::changeComponenetHeat:
          if (EnergyEmitter* emitter = item->GetComponent<EnergyEmitter>()) emitter->ChangeHeat(rounded);
          acted = true;
          break;
        case EffectType::GiveDiscount:
          PlaySound("miniGameGood");
          if (Store* store = engine::FindObjectOfType<Store>()) {
            store->GetFly();
            store->ResetSales();
          }
          acted = true;
          break;
        case EffectType::AddToStack:
          if (auto* stack = item->GetComponent<StackableItem>()) stack->ChangeAmount(rounded);
          acted = true;
          break;
        case EffectType::AddToMaxMana:
          if (auto* stone = GetComponent<ManaStone>()) stone->maxPower += rounded;
          acted = true;
          break;
        case EffectType::Duplicate:
          // The routine may stay here over several frames. Setting acted right after it also means
          // that the raw item pointer is not read again for attaching the modifier.
          co_await PlaceNear(*item, ItemSpawner::InstantiateItemFree(TemplateOf(*item)));
          acted = true;
          break;
        case EffectType::removeFromLootTable:
          // The item can no longer be found in this run; the modifier stays on the item.
          if (DebugItemManager::main) {
            if (engine::GameObject* prefab = DebugItemManager::main->GetPrefabOfItem(&item->gameObject())) {
              RunTypeManager::AddProperty(RunType::RunProperty::Type::cannotFind, *prefab);
            }
          }
          break;
        case EffectType::getItemOfSameType:
          // Like Duplicate, but the new item is drawn by rarity and types instead of being looked
          // up by name.
          co_await PlaceNear(*item, ItemSpawner::InstantiateItemFree(DrawOfSameType(*item)));
          acted = true;
          break;
        case EffectType::TransformItemSwitch:
          if (auto* switcher = item->GetComponent<ItemSwitcher>()) switcher->ForceChoose();
          acted = true;
          break;
        default: break;  // value effects reach the item through its applied modifiers
      }
    }
    // The same modifier record is attached once, however often it is applied, unless it is
    // stackable: three uses of a stackable one leave three entries.
    if (!acted && (modifier->stackable || !Has(item->appliedModifiers, modifier))) item->appliedModifiers.push_back(modifier);
  }

  if (activateEffect && owner) alreadyActivatedItems.push_back({modifier, this});
  // Also reached when the area was empty or the owner vanished during a wait, so the flow is not
  // left waiting for this routine.
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
  co_return;
}

// Puts a modifier on other items, which then hold it as one of their own. A missing record or one
// without a modifier does nothing.
void Item2::ApplyAddModifier(std::shared_ptr<AddModifier> added, AlreadyActivated& /*alreadyActivatedItems*/,
                             std::vector<Enemy*>& /*enemiesEffected*/) {
  if (!added || !added->modifier) return;
  const AddModifier& addModifier = *added;
  std::vector<Item2*> found;
  std::vector<GridSquare*> squares;
  FindItemsAndGridsinArea(found, squares, addModifier.areasToModify, addModifier.areaDistance, nullptr, nullptr, nullptr, true,
                          false, true);
  for (Item2* item : found) {
    // The search above was given no type filter, so the types are tested here; ItemType::Any in
    // the list admits each item found.
    if (ShareItemTypes(item->itemType, addModifier.typesToModify) || Has(addModifier.typesToModify, ItemType::Any)) {
      // Each receiver gets its own copy, so a later change of length on one item does not reach
      // the others.
      item->modifiers.push_back(addModifier.modifier->Clone());
    }
  }
}

// Ends what runs out with the given lengths on this one item. The caller names the moment through
// the lengths, such as forTurn at a turn's end, and value is added to the counters of timed
// statuses.
void Item2::RemoveModifiers(const std::vector<Modifier::Length>& modifierLengths, int value) {
  if (!IsAlive()) return;
  const auto& lengths = modifierLengths;
  const bool turnEnds = Has(lengths, Length::forTurn);

  // A carving's summoning costs are a separate list from costs, so they need the same cleaning.
  if (Carving* carving = GetComponent<Carving>()) EndCostModifiers(carving->summoningCosts, lengths);
  // Uses per turn and per combat come back through the same call that ends the modifiers of that
  // length.
  if (turnEnds) RefillUses(*this, LimitedUses::Type::perTurn);
  if (Has(lengths, Length::forCombat)) RefillUses(*this, LimitedUses::Type::perCombat);
  EndCostModifiers(costs, lengths);

  // A two-turn modifier survives its first turn end as a one-turn modifier.
  auto endModifiers = [&](std::vector<std::shared_ptr<Modifier>>& list, auto lengthOf) {
    for (size_t i = 0; i < list.size();) {
      const auto modifier = list[i];
      // Decided before the next line rewrites the length, so an entry is not removed by the very
      // change that shortens it from twoTurns to forTurn.
      const bool ends = Has(lengths, lengthOf(*modifier));
      if (turnEnds && modifier->length == Length::twoTurns) modifier->length = Length::forTurn;
      if (ends) {
        // The next entry moves into this index, so it is not advanced here; doing so would skip
        // that entry.
        list.erase(list.begin() + std::ptrdiff_t(i));
      } else {
        ++i;
      }
    }
  };
  // The two lists run by different clocks. A modifier the item holds ends by how long it stays on
  // the item; one acting on the item ends by how long its effect lasts.
  endModifiers(modifiers, [](const Modifier& m) { return m.lengthForThisModifier; });
  endModifiers(appliedModifiers, [](const Modifier& m) { return m.length; });

  for (size_t i = 0; i < activeItemStatusEffects.size();) {
    ItemStatusEffect& entry = *activeItemStatusEffects[i];
    bool ends = false;
    if (turnEnds && entry.length == StatusLength::turns) {
      // The value is added, so a countdown passes a negative one: num 2 with value -1 becomes 1
      // and stays, and the next turn end brings it to 0 and ends it.
      entry.num += value;
      ends = entry.num <= 0;
    } else if (Has(lengths, Length::forCombat) && entry.length == StatusLength::combats) {
      // Counted only when forCombat is among the lengths, so a status measured in combats is not
      // worn down by turn ends.
      entry.num += value;
      ends = entry.num <= 0;
    } else if (Has(lengths, Length::whileActive) && entry.length == StatusLength::whileActive) {
      // These two lengths have no counter; the status ends as soon as its length is named.
      ends = true;
    } else if (Has(lengths, Length::whileItemIsInInventory) && entry.length == StatusLength::whileItemIsInInventory) {
      ends = true;
    }
    if (ends) {
      // The index stays, as in the lists above, because the following status takes the removed
      // one's place.
      RemoveStatusEffect(i);
    } else {
      ++i;
    }
  }
}

// Loops by index and reads the size anew each time, because a call may change allItems and an
// iterator would not survive that. Items not in the list, such as disabled ones, keep their
// modifiers.
void Item2::RemoveAllModifiers(const std::vector<Modifier::Length>& modifierLengths, int value) {
  for (size_t i = 0; i < allItems.size(); ++i) allItems[i]->RemoveModifiers(modifierLengths, value);
}
