#pragma once
// Item2::Trigger: when and where an item's behaviour fires.
#include "items/item2.h"

struct Item2::Trigger {
  /// The 61 kinds of event, in stored order.
  enum class ActionTrigger : int {
    constant, onUse, onCombo, onDestroy, onAdd, onRemove, onTurnStart, onTurnEnd, onCombatStart,
    onCombatEnd, onKillEnemy, onStart, onRotate, onOutOfUses, onComboSelect, onComboUse,
    onTakeDamage, constantEarly, useEarly, onKillNonSummonEnemy, onMovePast, onMoveFinish,
    onMoveCollide, onFullCharge, onMoveCombat, onScratch, onSummonCarving, constantClearWhile,
    useLate, whenAttacked, onSummonCarvingLate, onSummonCarvingEarly, onDie, constantExtraEarly,
    onDiscard, onClearCarvings, whenScripted, onSummonPet, onSummonAnyPet, onPetDies, onEnemyAsleep,
    whenZombied, whenAnEnemyIsDefeated, endOfActions, whenManaFlowsThrough, onFirstUse,
    whenLeftBehind, onAlternateUse, whenNotPlayed, onReorganize, recursive, clearActivatedItems,
    onUseUntilOverheat, onOverheat, onEnergyMove, onHeatReset, whenThisDestroys,
    onUseUntilOverheatLate, onMoveSuccess, onSale, whenEnemyRuns
  };

  /// Sides from which travelling energy may enter the item for the trigger to count.
  std::vector<engine::Vector2> validEntrances;
  ActionTrigger trigger = ActionTrigger::onUse;
  /// Types of the acting item.
  ItemTypes types{ItemType::Any};
  ItemTypes excludedTypes;
  /// Where the acting item must lie, relative to the owner.
  std::vector<Area> areas{Area::self};
  AreaDistance areaDistance = AreaDistance::all;
  std::string triggerOverrideKey;
  bool requiresActivation = false;
  bool canBeUsedDuringTest = false;

  /// The always-on kinds, which hold while the item is in play rather than firing once.
  [[nodiscard]] static constexpr bool IsConstant(ActionTrigger kind) noexcept {
    return kind == ActionTrigger::constant || kind == ActionTrigger::constantEarly ||
           kind == ActionTrigger::constantExtraEarly || kind == ActionTrigger::constantClearWhile;
  }
};
