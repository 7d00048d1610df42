// GameFlowManager: the effect-trigger queue. Every item effect resolves here: a trigger starts a
// sequence, or waits in the queue while one runs; the sequence evaluates one consideration at a
// time (gather what fires, apply it in a fixed order, let enemies respond and pets act) and ends
// once the queue is empty.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/hazard_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item.h"
#include "items/scripted_trigger.h"
#include "run/game_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using IsType = Item2::ItemStatusEffect::Type;
using Deferred = GameFlowManager::ItemStatusEffectToApplyAtEndOfQueuedActions;

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Resolves handles into raw pointers and leaves out those that no longer lead to an object. The
// result holds good only until the next co_await, because objects can be destroyed while frames
// pass; code that waits keeps the handles and calls this again afterwards.
template <class T>
std::vector<T*> LiveOnly(const std::vector<engine::Ref<T>>& refs) {
  std::vector<T*> live;
  for (const auto& ref : refs) {
    if (ref) live.push_back(ref.get());
  }
  return live;
}

// The counterpart of LiveOnly: turns raw pointers into handles before they are stored or carried
// across a wait.
template <class T>
std::vector<engine::Ref<T>> Handles(const std::vector<T*>& objects) {
  return {objects.begin(), objects.end()};
}

bool IsTurnTrigger(Trigger trigger) {
  return trigger == Trigger::onTurnStart || trigger == Trigger::onTurnEnd || trigger == Trigger::onCombatStart;
}

// Triggers that also reach items lying outside the grid.
bool ReachesOutsideGrid(Trigger trigger) {
  return trigger == Trigger::onDestroy || trigger == Trigger::onRemove || trigger == Trigger::onDiscard ||
         trigger == Trigger::whenLeftBehind || trigger == Trigger::whenNotPlayed;
}

// Triggers that concern one combatant: only that combatant's items respond.
bool ConcernsOwnCombatant(Trigger trigger) {
  return trigger == Trigger::onTakeDamage || trigger == Trigger::whenAttacked || trigger == Trigger::onSummonPet ||
         trigger == Trigger::whenZombied;
}

// Must be ruled out before FirstType or ApplyDeferred is called, since both dereference the item,
// the effect or the first status without a test. An entry whose item has gone since it was
// deferred is caught here too.
bool HoldsNoStatusEffect(const Deferred& entry) {
  return !entry.item || !entry.effect || entry.effect->itemStatusEffect.empty() || !entry.effect->itemStatusEffect.front();
}

IsType FirstType(const Deferred& entry) { return entry.effect->itemStatusEffect.front()->type; }

void ApplyDeferred(const Deferred& entry) { Item2::ApplyItemStatusEffect(*entry.item, *entry.effect, entry.name); }

bool LivingStatus(const engine::Ref<Status>& status) { return status && status->health >= 1; }

}  // namespace

// Takes raw pointers but stores handles: a consideration can sit in the queue for many frames, and
// what it names may be destroyed before its turn comes.
GameFlowManager::Consideration::Consideration(ActionTrigger _trigger, const Item2::Items& _items,
                                              const Statuses& _stats,
                                              const PetMasters& _canApplyTriggerToAllItemsAndEnemies,
                                              bool canLaunchEnemyAction)
    : trigger(_trigger), items(Handles(_items)), stats(Handles(_stats)),
      canApplyTriggerToAllItemsAndEnemies(Handles(_canApplyTriggerToAllItemsAndEnemies)),
      canLaunchEnemyAction(canLaunchEnemyAction) {}

// What one consideration fires, sorted by kind. Gather fills all the lists before ApplyGathered
// applies anything, so one item's effect cannot change whether another item fires in the same
// consideration, and the order of application follows the kind of effect rather than the item's
// place in the bag.
struct GameFlowManager::Gathered {
  std::vector<Item2::ActiveModifiers> modifiers;
  std::vector<Item2::ActiveCreateEffect> createEffects;
  std::vector<Item2::ActiveEffect> effects;
  std::vector<Item2::ActiveSpecialEffects> specialEffects;
  std::vector<Item2::ActiveEnergyEmitterEffects> energyEffects;
  std::vector<Item2::ActiveAddModifiers> addModifiers;
  std::vector<Item2::ActiveMovementEffect> movementEffects;
};

// ---- entering a trigger ----

void GameFlowManager::ConsiderAllEffectsPublic(ActionTrigger trigger, Item2* activeItem, const Statuses& stat,
                                               bool canLaunchEnemyAction, bool tryToCheckEarly) {
  Item2::Items activeItems;
  if (activeItem) activeItems.push_back(activeItem);
  // The two flags change places here: this method takes canLaunchEnemyAction before
  // tryToCheckEarly, the list version takes them the other way round.
  ConsiderAllEffectsPublicList(trigger, std::move(activeItems), stat, {}, tryToCheckEarly, canLaunchEnemyAction);
}

// Starts a sequence when none is running, otherwise only queues, so the caller must not expect the
// effects to be applied on return. With tryToCheckEarly the trigger goes to the very front, so two
// early triggers A and then B are evaluated as B, A.
void GameFlowManager::ConsiderAllEffectsPublicList(ActionTrigger trigger, Item2::Items activeItems, const Statuses& stat,
                                                   const PetMasters& canApplyTriggerToAllItemsAndEnemies,
                                                   bool tryToCheckEarly, bool canLaunchEnemyAction) {
  Consideration consideration(trigger, activeItems, stat, canApplyTriggerToAllItemsAndEnemies, canLaunchEnemyAction);
  if (isCheckingEffects) {
    if (tryToCheckEarly) {
      queuedConsiderations.insert(queuedConsiderations.begin(), std::move(consideration));
    } else {
      queuedConsiderations.push_back(std::move(consideration));
    }
  } else {
    isnNewCheck = true;
    // Raised before the coroutine starts, so that a trigger raised from inside the sequence takes
    // the queueing branch above instead of starting a second sequence beside this one.
    isCheckingEffects = true;
    itemsDestroyedInThisEffectSequence.clear();
    alreadyActivatedItems_ = std::make_shared<AlreadyActivated>();
    StartCoroutine(ConsiderAllEffects(std::move(consideration)));
  }
  AddEndToConsiderations();
}

// Keeps endOfActions as the last entry of the queue. If onTurnEnd is pushed behind it,
// [endOfActions, onTurnEnd] becomes [onTurnEnd, endOfActions]. Once the entry has been taken out
// for evaluation, the next trigger to arrive adds a new one, so later actions get their own end.
void GameFlowManager::AddEndToConsiderations() {
  auto end = std::find_if(queuedConsiderations.begin(), queuedConsiderations.end(),
                          [](const Consideration& c) { return c.trigger == Trigger::endOfActions; });
  if (end == queuedConsiderations.end()) {
    queuedConsiderations.emplace_back(Trigger::endOfActions, Item2::Items{}, Statuses{}, PetMasters{}, true);
  } else if (end + 1 != queuedConsiderations.end()) {
    Consideration moved = std::move(*end);
    queuedConsiderations.erase(end);
    queuedConsiderations.push_back(std::move(moved));
  }
}

// True when a single queued consideration with this trigger holds all the given items. With {A, B}
// queued, asking for {A} gives true and asking for {A, C} gives false, as only 1 of 2 is held. An
// empty list matches any queued entry of the trigger. The consideration being evaluated has
// already left the queue and is not seen.
bool GameFlowManager::CheckForEffectQueue(ActionTrigger trigger, const Item2::Items& activeItems) const {
  for (const Consideration& queued : queuedConsiderations) {
    if (queued.trigger != trigger) continue;
    const auto held = std::count_if(activeItems.begin(), activeItems.end(),
                                    [&](Item2* item) { return Contains(queued.items, engine::Ref<Item2>(item)); });
    if (static_cast<size_t>(held) == activeItems.size()) return true;
  }
  return false;
}

// Schedules one fresh pass of the constant effects, in the order of kConstants: constantClearWhile
// strips the old whileActive modifiers before the other three can put them back.
void GameFlowManager::CheckConstants() {
  static constexpr Trigger kConstants[] = {Trigger::constantClearWhile, Trigger::constantExtraEarly,
                                           Trigger::constantEarly, Trigger::constant};
  // Constant triggers still waiting are dropped first, so repeated calls leave one pass in the
  // queue rather than a pile of them.
  std::erase_if(queuedConsiderations, [](const Consideration& c) { return Item2::Trigger::IsConstant(c.trigger); });
  if (queuedConsiderations.empty()) {
    for (Trigger trigger : kConstants) ConsiderAllEffectsPublic(trigger, nullptr, {}, true, false);
    return;
  }
  std::vector<Consideration> constants;
  for (Trigger trigger : kConstants) constants.emplace_back(trigger, Item2::Items{}, Statuses{}, PetMasters{}, true);
  // Inserted as one block to keep their order; inserting them one at a time at the front would
  // reverse it and run the clearing last. Going in at the front also leaves endOfActions at the
  // back.
  queuedConsiderations.insert(queuedConsiderations.begin(), std::make_move_iterator(constants.begin()),
                              std::make_move_iterator(constants.end()));
}

void GameFlowManager::AddItemStatusEffectToApplyAtEndOfQueuedActions(Item2& item, Item2::ItemStatusEffect::Type type,
                                                                     Item2::ItemStatusEffect::Length length, int value) {
  // With no sequence running there is nothing to wait for, so the value changes at once. Otherwise
  // the change is wrapped as an ordinary item effect and joins the deferred list.
  if (!isCheckingEffects) {
    item.ChangeStatusEffectValue(type, length, value);
    return;
  }
  auto status = std::make_shared<Item2::ItemStatusEffect>();
  status->type = type;
  status->length = length;
  status->num = value;
  auto effect = std::make_shared<Item2::Effect>();
  effect->type = Item2::Effect::Type::ItemStatusEffect;
  effect->itemStatusEffect.push_back(std::move(status));
  itemStatusEffectsToApplyAtEndOfQueuedActions.emplace_back(gameObject().name, &item, std::move(effect), true);
}

// ---- the sequence ----

engine::Coroutine GameFlowManager::ConsiderAllEffects(Consideration first) {
  co_await EvaluateConsideration(std::move(first));
  while (true) {
    co_await engine::WaitForEndOfFrame();
    // The enemies may queue new triggers while they reconsider their actions, which is why
    // emptiness is tested again below before the loop is left.
    if (queuedConsiderations.empty()) {
      Item2::GetAllEffectTotals();
      Enemy::AllEnemiesConsiderActionOverride();
    }
    if (queuedConsiderations.empty()) break;
    // Moved out and erased before evaluation, because evaluating may insert at the front of the
    // queue and shift whatever is there.
    Consideration next = std::move(queuedConsiderations.front());
    queuedConsiderations.erase(queuedConsiderations.begin());
    co_await EvaluateConsideration(std::move(next));
  }
  FinishSequence();
}

engine::Coroutine GameFlowManager::EvaluateConsideration(Consideration consideration) {
  Item2::GetAllEffectTotals();
  Item2::Items candidates = Item2::GetAllItemsInGrid();
  if (consideration.trigger == Trigger::constantClearWhile) {
    PrepareConstantClearWhile(candidates);
    co_return;
  }
  if (consideration.trigger == Trigger::clearActivatedItems) {
    // A new object instead of clearing the old one: ApplyGathered holds its own share of the list
    // it began with and hands references to it to the routines, and those must stay valid.
    alreadyActivatedItems_ = std::make_shared<AlreadyActivated>();
    co_return;
  }
  Item2::Items activeItems = LiveOnly(consideration.items);
  for (Item2* item : activeItems) {
    // An item named by the trigger responds even when it is not in the grid, for example one that
    // has just been removed; Gather still decides what it may do there.
    if (!Contains(candidates, item)) candidates.push_back(item);
  }
  // A trigger nobody in particular caused counts as caused by every candidate.
  if (consideration.canApplyTriggerToAllItemsAndEnemies.empty() && activeItems.empty()) activeItems = candidates;

  Gathered gathered;
  Gather(consideration, activeItems, candidates, gathered);
  co_await ApplyGathered(consideration, std::move(activeItems), Handles(candidates), gathered);
}

// Collects without applying. Each candidate passes a series of gates, and their order matters,
// because constant self modifiers are gathered midway: an item stopped by a later gate still
// contributes those.
void GameFlowManager::Gather(const Consideration& consideration, const Item2::Items& activeItems,
                             const Item2::Items& candidates, Gathered& gathered) const {
  const Trigger trigger = consideration.trigger;
  const Item2::ActionTriggers triggers{trigger};
  for (Item2* item : candidates) {
    // At a turn or combat start and at a turn end, an item not marked isActivated must also meet
    // its conditions for that moment; its costs play no part, so an empty list is passed.
    if (IsTurnTrigger(trigger) && !item->CheckForStatusEffect(IsType::isActivated)) {
      Item2::CostList noCosts;
      const std::vector<SpecificConditionToUse::ConditionTime> times{
          SpecificConditionToUse::ConditionTime::forTurnAndCombatStart};
      if (!item->CanBeUsed(false, noCosts, true, &times, false)) continue;
    }
    if (!item->IsAlive() || !item->itemMovement) continue;
    // A destroyed item responds only to a trigger that names it, which lets it answer its own
    // destruction but nothing that happens later.
    if (item->destroyed && !Contains(activeItems, item)) continue;
    if (Contains(item->itemType, Item2::ItemType::Treat)) continue;
    if (item->CheckForStatusEffect(IsType::disabled)) continue;

    item->ConsiderConstantSelfModifiers(triggers, activeItems, gathered.modifiers);
    // A pet item whose pet is not out in combat answers constant triggers only.
    if (item->petItem && !item->petItem->combatPet && !Item2::Trigger::IsConstant(trigger)) continue;
    if (!item->itemMovement->inGrid && !item->destroyed && !ReachesOutsideGrid(trigger)) continue;
    // During battle, items in the bag of a pet that is not out stay silent. EndCombat sets
    // outOfBattle before it raises its end triggers, so this gate no longer holds them back then.
    if (const PetMaster* master = PetMaster::GetPetMasterFromInventory(item->parentInventoryGrid.get());
        master && !master->combatPet && battlePhase != BattlePhase::outOfBattle) {
      continue;
    }
    // Only the first status of the consideration is compared, so a caller raising one of these
    // triggers must put the combatant concerned first; with no status nobody responds.
    if (ConcernsOwnCombatant(trigger) &&
        (consideration.stats.empty() || !consideration.stats.front() ||
         consideration.stats.front().get() != PetItem2::GetStatus(item->gameObject()))) {
      continue;
    }

    item->ConsiderCreateEffects(triggers, activeItems, gathered.createEffects);
    item->ConsiderEffects(triggers, activeItems, gathered.effects);
    item->ConsiderModifiers(triggers, activeItems, gathered.modifiers);
    item->ConsiderSpecialEffects(triggers, activeItems, gathered.specialEffects);
    item->ConsiderEnergyEffects(triggers, activeItems, gathered.energyEffects);
    item->ConsiderAddModifiers(triggers, activeItems, gathered.addModifiers);
    item->ConsiderMovementEffects(triggers, activeItems, gathered.movementEffects);
  }
}

// Waits for the flag to drop, not for the coroutine to return. Each routine handed over must
// therefore clear isWaitingForItemRoutine when the sequence may go on.
engine::Coroutine GameFlowManager::AwaitItemRoutine(engine::Coroutine routine) {
  isWaitingForItemRoutine = true;
  StartCoroutine(std::move(routine));
  while (isWaitingForItemRoutine) co_await engine::NextFrame();
}

engine::Coroutine GameFlowManager::ApplyGathered(const Consideration& consideration, Item2::Items activeItems,
                                                 std::vector<engine::Ref<Item2>> candidates, Gathered& gathered) {
  // Apply routines and enemy responses may outlive their turn in the queue, so the lists they
  // are handed live as long as this component's sequences can.
  const std::shared_ptr<AlreadyActivated> alreadyActivated = alreadyActivatedItems_;
  std::vector<Enemy*> enemiesEffected;
  const Statuses statuses = LiveOnly(consideration.stats);
  const std::vector<engine::Ref<Item2>> activeHandles = Handles(activeItems);

  // Records are applied kind by kind, each finished before the next begins. The item is tested
  // every time because an earlier routine may have removed it.
  for (const auto& record : gathered.effects) {
    if (record.item) co_await AwaitItemRoutine(record.item->ApplyEffect(record.effect, enemiesEffected, statuses));
  }
  for (const auto& record : gathered.modifiers) {
    if (record.item) {
      co_await AwaitItemRoutine(record.item->ApplyModifier(record.effect, *alreadyActivated, enemiesEffected));
    }
  }
  for (const auto& record : gathered.createEffects) {
    if (!record.item) continue;
    // One trader's deal per combat end, however many traders the bag holds.
    if (consideration.trigger == Trigger::onCombatEnd &&
        record.item->gameObject().name.find("Pocket Trader") != std::string::npos) {
      if (isPocketTradered) continue;
      isPocketTradered = true;
    }
    co_await AwaitItemRoutine(record.item->ApplyCreateEffect(record.createEffect, LiveOnly(activeHandles)));
  }
  for (const auto& record : gathered.specialEffects) {
    if (record.item && record.effect) co_await AwaitItemRoutine(record.effect->ApplySpecialEffect(enemiesEffected));
  }
  for (const auto& record : gathered.energyEffects) {
    if (record.item) co_await AwaitItemRoutine(record.item->ApplyEnergyEffect(record.effect));
  }
  for (const auto& record : gathered.addModifiers) {
    if (record.item) record.item->ApplyAddModifier(record.effect, *alreadyActivated, enemiesEffected);
  }
  for (const auto& record : gathered.movementEffects) {
    if (record.item) co_await AwaitItemRoutine(record.item->ApplyMovementEffect(record.movementEffect));
  }

  Item2::ItemTypes itemTypes;
  // Pools the types of the active items that are still there after the effects; enemy responses
  // and pet effects below are matched against this list.
  for (Item2* item : LiveOnly(activeHandles)) itemTypes.insert(itemTypes.end(), item->itemType.begin(), item->itemType.end());

  // A consideration that names pet masters is meant for them alone: enemies do not respond and
  // other masters are passed over.
  const bool petsOnly = !consideration.canApplyTriggerToAllItemsAndEnemies.empty();
  if (consideration.canLaunchEnemyAction && !petsOnly) {
    // Indexed, with the size read anew each pass, because the list can change while a response is
    // awaited and iterators would not survive that.
    for (size_t i = 0; i < Enemy::allEnemies.size(); ++i) {
      Enemy* enemy = Enemy::allEnemies[i];
      if (!enemy->IsAlive() || !LivingStatus(enemy->stats) || enemy->dead) continue;
      // Unlike in AwaitItemRoutine the flag is not raised here, so the loop below passes straight
      // on unless something has set it.
      StartCoroutine(enemy->ConsiderActionResponse(consideration.trigger, LiveOnly(consideration.stats), itemTypes));
      while (isWaitingForItemRoutine) co_await engine::NextFrame();
    }
  }

  for (const engine::Ref<PetMaster>& master : Handles(PetMaster::petMasters)) {
    if (!master || !master->combatPetCom || !LivingStatus(master->combatPetCom->stats)) continue;
    if (petsOnly && !Contains(consideration.canApplyTriggerToAllItemsAndEnemies, master)) continue;
    for (const auto& petEffect : std::vector(master->petEffects)) {
      if (!petEffect || !petEffect->trigger || petEffect->trigger->trigger != consideration.trigger) continue;
      const Item2::ItemTypes& types = petEffect->trigger->types;
      // An effect fires when it shares a type with the active items or lists Any. With Any it also
      // fires when there are no item types at all.
      if (!Item2::ShareItemTypes(types, itemTypes) && !(!types.empty() && Contains(types, Item2::ItemType::Any))) continue;
      if (master && master->combatPetCom) co_await master->combatPetCom->ApplyEffect(petEffect);
    }
  }

  for (const engine::Ref<Item2>& item : candidates) {
    if (!item || !item->itemMovement || item->destroyed) continue;
    const int modifiers = static_cast<int>(item->appliedModifiers.size());
    // Only growth is animated: an item recorded with 2 modifiers that now has 3 plays the
    // animation once and is recorded with 3.
    if (modifiers > item->lastNumberOfModifiers) {
      item->lastNumberOfModifiers = modifiers;
      co_await item->itemMovement->ModifiedAnimation();
    }
  }
}

// ---- the constant re-evaluation's preparation ----

void GameFlowManager::PrepareConstantClearWhile(const Item2::Items& candidates) {
  HazardManager::FindAllHazards();
  for (Status* status : std::vector(Status::allStatuses)) status->ResetForNewConsiderationSequence();

  // A banished carving is not also discarded.
  auto& deferred = itemStatusEffectsToApplyAtEndOfQueuedActions;
  // Clears out empty entries and settles banish against discard before anything is applied.
  // Entries reserved for the end of the sequence are stepped over.
  for (size_t i = 0; i < deferred.size();) {
    if (deferred[i].canOnlyBeAppliedAtEndOfTotalSequence) {
      ++i;
      continue;
    }
    if (HoldsNoStatusEffect(deferred[i])) {
      deferred.erase(deferred.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (FirstType(deferred[i]) == IsType::BanishCarving) {
      const Item2* banished = deferred[i].item.get();
      size_t self = i;
      // Searches the whole list, since the discard may have been deferred before or after the
      // banishing. Erasing an earlier entry moves the banishing down, so self follows it. With
      // [discard A, banish A, discard A] self goes from 1 to 0 and [banish A] remains.
      for (size_t j = 0; j < deferred.size();) {
        const bool drop = j != self && (HoldsNoStatusEffect(deferred[j]) ||
                                        (deferred[j].item.get() == banished && FirstType(deferred[j]) == IsType::DiscardCarving));
        if (!drop) {
          ++j;
          continue;
        }
        deferred.erase(deferred.begin() + static_cast<std::ptrdiff_t>(j));
        if (j < self) --self;
      }
      i = self;
    }
    ++i;
  }

  std::vector<Deferred> keep;
  for (size_t i = 0; i < deferred.size(); ++i) {  // entries deferred meanwhile are visited too
    // A copy, because applying an entry may append to the list and move its elements.
    const Deferred entry = deferred[i];
    if (entry.canOnlyBeAppliedAtEndOfTotalSequence) {
      keep.push_back(entry);
    } else if (!HoldsNoStatusEffect(entry)) {
      ApplyDeferred(entry);
    }
  }
  deferred = std::move(keep);

  for (Item2* item : candidates) {
    // The baseline for ModifiedAnimation is taken once per sequence and before the removal. An
    // item with 3 modifiers, one of them whileActive, is recorded with 3, drops to 2 and returns
    // to 3 without animating; only a real gain shows.
    if (isnNewCheck) item->lastNumberOfModifiers = static_cast<int>(item->appliedModifiers.size());
    item->RemoveModifiers({Item2::Modifier::Length::whileActive}, -1);
  }
  isnNewCheck = false;
}

// ---- the end of a sequence ----

void GameFlowManager::FinishSequence() {
  // The effects just applied may have changed costs or resources, so a selection that can no
  // longer be paid for is dropped. A cost equal to what is left is still affordable: 2 energy
  // against 2 AP keeps the selection.
  if (selectedItem) {
    using CostType = Item2::Cost::Type;
    Item2::CostList& costs = selectedItem->costs;
    const bool unaffordable =
        (Player::main && Item2::GetCurrentCost(CostType::energy, costs) > Player::main->AP) ||
        (gameManager && Item2::GetCurrentCost(CostType::mana, costs) > gameManager->GetCurrentMana()) ||
        (gameManager && Item2::GetCurrentCost(CostType::gold, costs) > gameManager->goldAmount);
    if (unaffordable) DeselectItem();
  }
  ScriptedTrigger::ResetTimesPerformed();
  // Applying an entry can defer another, as isCheckingEffects is still set. Each round takes the
  // whole list and leaves an empty one to collect the newcomers, until a round adds none.
  while (!itemStatusEffectsToApplyAtEndOfQueuedActions.empty()) {
    const std::vector<Deferred> taken = std::exchange(itemStatusEffectsToApplyAtEndOfQueuedActions, {});
    for (const Deferred& entry : taken) {
      if (!HoldsNoStatusEffect(entry)) ApplyDeferred(entry);
    }
  }
  isCheckingEffects = false;
}
