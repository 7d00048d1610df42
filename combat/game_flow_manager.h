#pragma once
// GameFlowManager: the battle phase and the effect-trigger queue. Only combat's connection search
// is here so far; the battle flow comes with combat.
#include <vector>

#include "backpack/path_finding.h"
#include "platform/core/component.h"

class Item2;

class GameFlowManager : public engine::Cloneable<GameFlowManager> {
 public:
  enum class BattlePhase : int { outOfBattle = 0, playerTurn = 1, playerAction = 2, enemyTurn = 3, petTurn = 4 };

  static GameFlowManager* main;

  BattlePhase battlePhase = BattlePhase::outOfBattle;
  int turnNumber = 0;
  /// The source of a combo use, or none.
  engine::Ref<Item2> selectedItem;
  /// The items destroyed since the current top-level effect sequence began.
  std::vector<engine::Ref<Item2>> itemsDestroyedInThisEffectSequence;

  /// Whether the mana networks the item touches hold at least `cost`.
  [[nodiscard]] bool TestForMana(const Item2& activeItem, int cost, bool isSummoning) const;
  /// The in-grid items outside pouches reached from the item's cells through in-grid conductive
  /// items and mana stones, each once, the item itself included.
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(Item2* activeItem);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
