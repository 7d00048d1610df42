// The player's item actions: a click on an item, combo selection and its targets, the use
// sequence with its costs, animation and triggers, and the indirect use by other items.
#include <algorithm>
#include <string>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "heroes/combat_pet.h"
#include "heroes/energy_emitter.h"
#include "heroes/pet_item2.h"
#include "heroes/specific_condition_to_use.h"
#include "heroes/ve8_manager.h"
#include "heroes/visual_effect_on_item_use.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using Phase = GameFlowManager::BattlePhase;
using CostType = Item2::Cost::Type;

// An animation event that never comes is given up after this long.
constexpr float kAnimationTimeOut = 3;
// A pet acting through its item shows it once the hero's animation has run this long.
constexpr float kPetAnimationDelay = 0.4f;

// Passed to DetractCosts by the pet branch of UseItem, which settles energy itself, and by the
// indirect use.
const std::vector<CostType> kManaAndGold{CostType::mana, CostType::gold};

void Queue(GameFlowManager& flow, Trigger trigger, Item2* item) {
  flow.ConsiderAllEffectsPublic(trigger, item, {}, true, false);
}

// A dead enemy that is still targeted counts as no target.
bool EnemyTargeted() {
  const Enemy* target = GameManager::main ? GameManager::main->targetedEnemy.get() : nullptr;
  return target && !target->dead;
}

// An empty result means there is no state to play; UseItem then leaves the hero's animator alone.
std::string AnimationState(Item2::PlayerAnimation animation) {
  using A = Item2::PlayerAnimation;
  switch (animation) {
    case A::Attack: return "Player_Attack";
    case A::OverheadAttack: return "Player_Attack_Overhead";
    case A::UseItem: return "Player_UseItem";
    case A::Block: return "Player_Block";
    case A::Hurt: return "Player_Hurt";
    case A::FireArrow: return "Player_FireArrow";
    case A::Command: return "Player_Command";
    case A::UseDefault: return "";
  }
  return "";
}

void PlayUseSound(Item2::SoundEffect sound) {
  if (const std::string name = SoundManager::ItemSoundName(sound); !name.empty()) combat::PlaySound(name);
}

bool SharesComboType(const Item2& item, const Item2::Modifier& modifier) {
  return Item2::ShareItemTypes(item.itemType, modifier.typesToModify);
}

// The usability check of a direct use: the item's own costs and limits, no indirect use.
bool UsableNow(Item2& item, bool showReason, bool dontShowNegative) {
  return item.CanBeUsedActive(showReason, item.costs, true, false, nullptr, dontShowNegative, false);
}

void Shake(Item2& item) {
  if (ItemMovement* movement = item.itemMovement.get()) movement->StartCoroutine(movement->Shake());
}

// The overheat pair fires for every use that leaves an emitter within its heat.
void QueueUse(GameFlowManager& flow, Item2& item, const EnergyEmitter* emitter) {
  Queue(flow, Trigger::onUse, &item);
  if (emitter && !emitter->WillBeOverheated()) {
    Queue(flow, Trigger::onUseUntilOverheat, &item);
    Queue(flow, Trigger::onUseUntilOverheatLate, &item);
  }
}

// Counts every use limit down; exhausted ones of type total (or a lone limit) queue onOutOfUses.
void CountUseLimits(GameFlowManager& flow, Item2& item, bool countDown) {
  for (const auto& limit : item.usesLimits) {
    if (countDown) limit->currentValue -= 1;
    // Checked even when nothing is counted down. A lone limit going from 1 to 0 queues the trigger
    // whatever its type; among several limits, only one of type total does.
    if (limit->currentValue <= 0 && (limit->type == Item2::LimitedUses::Type::total || item.usesLimits.size() == 1)) {
      Queue(flow, Trigger::onOutOfUses, &item);
    }
  }
}

}  // namespace

// Handles a click in two steps. With nothing selected, the item is checked and either used or, for
// a combo item, selected. With a selection, the click cancels it, is refused, or names the target
// on which the selected item is used.
void GameFlowManager::ConsiderUse(Item2* activeItem, bool dontShowNegative) {
  if (!activeItem) return;
  engine::Debug::Log(std::string("ConsiderUse正在使用物品") + (selectedItem ? selectedItem->gameObject().name : "") +
                     activeItem->gameObject().name);
  Item2::GetAllEffectTotals();

  // No action may be in progress and a living enemy must be targeted. Out of battle, a click
  // counts only while an item is already selected and no effects are being worked through.
  const bool playersTurn = battlePhase == Phase::playerTurn && actionFinished && actionPerformed && EnemyTargeted();
  const bool choosingOutOfBattle = !isCheckingEffects && battlePhase == Phase::outOfBattle && selectedItem;
  if (!playersTurn && !choosingOutOfBattle) return;

  if (Item2* selected = selectedItem.get()) {
    if (activeItem == selected) return DeselectItem();
    // The flag was set for the current selection by DetermineItemsThatCanBeComboed. A refused
    // target leaves the selection in place, so another can be clicked.
    if (!activeItem->canBeComboed) {
      if (GameManager::main) GameManager::main->CreatePopUp(combat::GetTextByKey("gm24"));
      Shake(*activeItem);
      return;
    }
    engine::Debug::Log("ConsiderUse可以使用" + activeItem->gameObject().name);
    static const std::vector<SpecificConditionToUse::ConditionTime> kOnSelect{
        SpecificConditionToUse::ConditionTime::onAlternateUseSelect};
    for (SpecificConditionToUse* condition : selected->gameObject().GetComponentsInChildren<SpecificConditionToUse>()) {
      // The first unmet condition ends the attempt with its own explanation, before any target is
      // marked or cost taken.
      if (condition->CanBeUsed(&kOnSelect, activeItem)) continue;
      if (GameManager::main) GameManager::main->CreatePopUp(condition->ExplanationText());
      return;
    }
    // All marks are cleared before the new one is set, so exactly one item is the recipient when
    // the combo effects run.
    for (Item2* item : Item2::allItems) item->isChosenAsComboRecepient = false;
    activeItem->isChosenAsComboRecepient = true;
    StartCoroutine(UseItem(selected, true, true));
    // Costs handed to SelectItem are taken once per combination. A selection made by a click
    // passes none, so nothing is taken here for it.
    if (selectedCosts) Item2::DetractCosts(*selected, *selectedCosts);
    return;
  }

  // dontShowNegative silences both the reason and the shake; the item is refused either way.
  if (!UsableNow(*activeItem, !dontShowNegative, dontShowNegative)) {
    if (!dontShowNegative) Shake(*activeItem);
    return;
  }
  switch (activeItem->playType) {
    // A combo item is only selected here; its use starts with the click on a target.
    case Item2::PlayType::Combo: return SelectItem(activeItem, std::nullopt);
    case Item2::PlayType::Active: StartCoroutine(UseItem(activeItem, false, false)); return;
    case Item2::PlayType::Movable: return;
  }
}

// The selection is stored first because DetermineItemsThatCanBeComboed reads it and would deselect
// if it were empty. Totals are recomputed after the select trigger has been queued.
void GameFlowManager::SelectItem(Item2* activeItem, std::optional<Item2::CostList> costs) {
  selectedCosts = std::move(costs);
  selectedItem = activeItem;
  Queue(*this, Trigger::onComboSelect, activeItem);
  DetermineItemsThatCanBeComboed();
  Item2::GetAllEffectTotals();
  if (GameManager::main) {
    GameManager::main->selectedItem = activeItem;
    GameManager::main->inventoryPhase = GameManager::InventoryPhase::choose;
  }
}

// Undoes what a selection did to the items: each becomes combinable again, gets its colour
// refreshed and loses the modifiers that last only while comboing.
void GameFlowManager::DeselectItem() {
  selectedCosts.reset();
  selectedItem = nullptr;
  for (Item2* item : Item2::allItems) {
    item->canBeComboed = true;
    item->SetColor();
    item->RemoveModifiers({Item2::Modifier::Length::whileComboing}, -1);
  }
  Item2::GetAllEffectTotals();
}

// Refreshes which items the selected one may be combined with. UseItem calls it after each use as
// well; with nothing selected it falls through to DeselectItem.
void GameFlowManager::DetermineItemsThatCanBeComboed() {
  Item2* selected = selectedItem.get();
  if (!selected) return DeselectItem();
  for (const auto& modifier : selected->modifiers) {
    if (!modifier->trigger || modifier->trigger->trigger != Trigger::onComboUse) continue;
    std::vector<Item2*> found;
    std::vector<GridSquare*> grids;
    selected->FindItemsAndGridsinArea(found, grids, modifier->areasToModify, Item2::AreaDistance::all);
    for (Item2* item : Item2::allItems) {
      // An item must both lie in the modifier's area and share a type with it; either alone is not
      // enough.
      item->canBeComboed = std::find(found.begin(), found.end(), item) != found.end() && SharesComboType(*item, *modifier);
      item->SetColor();
    }
    // Carvings may be combined wherever they lie in the deck.
    if (!Zodo::main) continue;
    // Must come after the pass over all items, because it replaces the area result for carvings
    // with the type test alone.
    for (Item2* carving : Zodo::main->GetAllCarvings()) {
      carving->canBeComboed = SharesComboType(*carving, *modifier);
      carving->SetColor();
      engine::Debug::Log(carving->gameObject().name + (carving->canBeComboed ? "可以使用2" : "不可以使用2"));
    }
  }
}

// Runs one use from start to end: wait for earlier uses, check again, pay, animate, queue the
// triggers, wait for their effects, clean up. forceUse skips the checks on turn, pouch and
// usability. alternateUse queues the combo triggers in place of the normal ones.
engine::Coroutine GameFlowManager::UseItem(engine::Ref<Item2> activeItem, bool forceUse, bool alternateUse,
                                           Item2::PlayerAnimation playerAnimation, bool skipAnimation, bool) {
  if (!activeItem || !activeItem->itemMovement) co_return;
  engine::Ref<ItemMovement> movement = activeItem->itemMovement;
  const bool wasInGrid = movement->inGrid;
  // Using an offered object that is not yet owned, straight from its place outside the grid, takes
  // up one of the allowed picks.
  if (movement->returnsToOutOfInventoryPosition && !wasInGrid && !activeItem->isOwned && GameManager::main) {
    GameManager::main->ChangeItemsAllowedToTakePerm(-1);
  }
  // Lets a forced use pass the grid check after the wait; the real value is kept in wasInGrid and
  // put back at the end.
  if (forceUse) movement->inGrid = true;

  // Uses started together run one after the other.
  while (!IsComplete()) co_await engine::NextFrame();

  // Tested again because the item may have been destroyed, deactivated or moved out of the grid
  // while earlier uses ran.
  if (!activeItem || !activeItem->gameObject().activeInHierarchy() || !activeItem->itemMovement ||
      !activeItem->itemMovement->inGrid) {
    co_return;
  }
  // Bound only after the wait. From here on, activeItem must be tested after each suspension
  // before this reference is used, since the item can vanish in between.
  Item2& item = *activeItem;
  // Usability is checked a second time because uses that ran during the wait may have spent the
  // points this one needs.
  if (!forceUse && (battlePhase != Phase::playerTurn || ItemPouch::FindPouchForItem(&item.gameObject()) ||
                    !UsableNow(item, true, false))) {
    co_return;
  }

  isUsingAnItem = true;
  // A use out of battle keeps its phase, so it does not open a player turn when it ends.
  if (battlePhase != Phase::outOfBattle) battlePhase = Phase::playerAction;
  // Both flags go down together and mark the two waits below: actionPerformed holds back the
  // triggers, actionFinished the end of the use.
  actionPerformed = actionFinished = false;
  const engine::Ref<EnergyEmitter> emitter = item.GetComponent<EnergyEmitter>();
  ItemPouch::CloseAllPouches();
  Item2::GetAllEffectTotals();

  Player* hero = Player::main;
  PetItem2* pet = item.petItem.get();
  if (pet && pet->currentAP > 0) {
    // A pet pays energy from its own points first; the hero covers the rest.
    const int energy = std::max(0, Item2::GetCurrentCost(CostType::energy, item.costs));
    // Read before the pet pays, as the hero's share depends on it: a cost of 3 with 1 pet point
    // leaves 2 for the hero. A pet without points takes the normal branch instead.
    const int petPoints = pet->currentAP;
    pet->ChangeAP(-energy);
    if (hero) hero->ChangeAP(-std::max(0, energy - petPoints));
    Item2::DetractCosts(item, item.costs, &kManaAndGold);
  } else if (!alternateUse && !(emitter && emitter->ignoreCostsOnOverheat && emitter->WillBeOverheated())) {
    // Skipped for an alternate use, and for an emitter that ignores costs on overheat and is about
    // to overheat.
    Item2::DetractCosts(item, item.costs);
  }

  RecordItemUse(item.itemType);
  PlayUseSound(item.soundEffect);

  const bool animate = Singleton::Instance && Singleton::Instance->playerAnimations && !skipAnimation;
  if (!animate) {
    // Without animations both waits end at once; a missing Singleton counts as animations off.
    actionPerformed = actionFinished = true;
  } else {
    if (hero && hero->itemToInteractWith && item.spriteRenderer) {
      hero->itemToInteractWith->sprite = item.spriteRenderer->sprite;
    }
    // An animation given by the caller wins; UseDefault stands for the item's own.
    const Item2::PlayerAnimation animation =
        playerAnimation == Item2::PlayerAnimation::UseDefault ? item.playerAnimation : playerAnimation;
    if (animation == Item2::PlayerAnimation::UseItem) {
      combat::PlaySound(engine::Random::Cosmetic().Range(0, 2) == 0 ? "use1" : "use2");
    }
    if (auto* effect = item.GetComponent<VisualEffectOnItemUse>()) effect->PlayEffect();
    const std::string state = AnimationState(animation);
    if (hero && hero->animator && !state.empty()) hero->animator->Play(state, 0, 0);

    bool petShown = false;
    for (float waited = 0; !actionPerformed; waited += engine::Time::deltaTime()) {
      if (!petShown && waited > kPetAnimationDelay && activeItem) {
        ConsiderPetAnimation(item);
        petShown = true;
      }
      // Both flags are set so the second wait does not time out as well. The use itself goes on:
      // its costs are already paid, so its triggers must still be queued.
      if (waited > kAnimationTimeOut) {
        engine::Debug::Log("Frozen in animation");
        actionPerformed = actionFinished = true;
        break;
      }
      co_await engine::NextFrame();
    }
    // Covers a hero animation that ended before the pet's delay of 0.4 seconds, so the pet still
    // shows its action once.
    if (!petShown && activeItem) ConsiderPetAnimation(item);
  }
  if (!activeItem) {  // the item vanished during its animation: the use ends, the turn goes on
    EndItemUse();
    co_return;
  }

  if (alternateUse) {
    // Using an offered item on a target also takes it: the pick is considered first, then the item
    // is marked as owned.
    item.ConsiderTakingAsLimitedItemGet();
    item.isOwned = true;
    Queue(*this, Trigger::onComboUse, &item);
    Queue(*this, Trigger::onAlternateUse, &item);
  } else {
    // The first-use check precedes the triggers, which are queued from early to late.
    ConsideFirstUse(item);
    Queue(*this, Trigger::useEarly, &item);
    QueueUse(*this, item, emitter.get());
    Queue(*this, Trigger::onMoveCombat, &item);
    Queue(*this, Trigger::useLate, &item);
  }
  // During a test the limits keep their values, though exhausted ones still queue onOutOfUses.
  CountUseLimits(*this, item, VE8Manager::instance && !VE8Manager::instance->isTesting);

  for (float waited = 0; !actionFinished; waited += engine::Time::deltaTime()) {
    if (waited > kAnimationTimeOut) {
      engine::Debug::Log("Frozen in animation");
      break;
    }
    co_await engine::NextFrame();
  }
  while (isCheckingEffects) co_await engine::NextFrame();

  if (activeItem) {
    // Removed only after the effects have been worked through, so modifiers lasting until use
    // still count for this one.
    item.RemoveModifiers({Item2::Modifier::Length::untilUse}, -1);
    DetermineItemsThatCanBeComboed();
    // Undoes the forced value from the start; a destroyed item is left alone.
    if (!item.destroyed && item.itemMovement) item.itemMovement->inGrid = wasInGrid;
    CheckConstants();
    // A selection survives its use, so the item can be combined again, until it is destroyed or
    // can no longer pay the selected costs.
    if ((item.destroyed || (selectedCosts && !item.CanAffordCosts(*selectedCosts))) && GameManager::main) {
      GameManager::main->EndChooseItem();
    }
  }
  EndItemUse();
}

// A test ends out of battle. If the phase became outOfBattle during the use, it stays so;
// otherwise the turn returns to the player.
void GameFlowManager::EndItemUse() {
  if (VE8Manager::instance && VE8Manager::instance->isTesting) {
    battlePhase = Phase::outOfBattle;
  } else if (battlePhase != Phase::outOfBattle) {
    battlePhase = Phase::playerTurn;
  }
  isUsingAnItem = false;
}

// A use set off by another item, queued within a single call: no animation, no waiting and no
// change of battle phase. It fires the combo trigger as well as the normal use triggers.
void GameFlowManager::ConsiderItemUseIndirect(Item2* item) {
  if (!item) return;
  Item2& activeItem = *item;
  if (!activeItem.CanBeUsed(false, activeItem.costs, true, nullptr, false)) return;
  Item2::DetractCosts(activeItem, activeItem.costs, &kManaAndGold);
  ConsideFirstUse(activeItem);
  Queue(*this, Trigger::useEarly, &activeItem);
  Queue(*this, Trigger::onComboUse, &activeItem);
  QueueUse(*this, activeItem, activeItem.GetComponent<EnergyEmitter>());
  Queue(*this, Trigger::useLate, &activeItem);
  for (const auto& limit : activeItem.usesLimits) {
    engine::Debug::Log("Limited uses for item " + activeItem.gameObject().name + " is " +
                       std::to_string(limit->currentValue));
  }
  // Always counts down, whereas UseItem makes this depend on the VE8 manager.
  CountUseLimits(*this, activeItem, true);
  activeItem.RemoveModifiers({Item2::Modifier::Length::untilUse}, -1);
}

// Does nothing unless the item is a pet item whose combat pet exists and has an animator for its
// position.
void GameFlowManager::ConsiderPetAnimation(Item2& activeItem) {
  const PetItem2* pet = activeItem.gameObject().GetComponent<PetItem2>();
  if (pet && pet->combatPet && pet->combatPet->positionAnimator) {
    pet->combatPet->positionAnimator->Play("enemyPos_buff", 0, 0);
  }
}
