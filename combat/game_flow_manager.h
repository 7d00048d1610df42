#pragma once
// GameFlowManager: the battle phase and the effect-trigger queue. So far: the phase and turn,
// the queue's busy flag and entry point, the combat statistics, and the mana and connection
// searches; the battle flow comes with combat.
#include <vector>

#include "backpack/path_finding.h"
#include "items/item2.h"
#include "platform/core/component.h"

class Status;

class GameFlowManager : public engine::Cloneable<GameFlowManager> {
 public:
  enum class BattlePhase : int { outOfBattle = 0, playerTurn = 1, playerAction = 2, enemyTurn = 3, petTurn = 4 };

  struct CombatStat {
    enum class Type : int {
      itemsUsed, damageTaken, carvingsUsed, boardsCleared, specificItemUsed, cursesReceived, damageDealt,
      invincibleHitsTaken
    };
    enum class Length : int { turn, combat };
    Type type = Type::itemsUsed;
    int value = 0;
    engine::Ref<Item2> item;
    Length length = Length::turn;
  };

  static GameFlowManager* main;

  BattlePhase battlePhase = BattlePhase::outOfBattle;
  /// 1 in a combat's first player turn.
  int turnNumber = 0;
  /// The effect queue is resolving triggers.
  bool isCheckingEffects = false;
  bool combatEndedAbruptly = false;
  std::vector<CombatStat> combatStats;
  /// The source of a combo use, or none.
  engine::Ref<Item2> selectedItem;
  /// The items destroyed since the current top-level effect sequence began.
  std::vector<engine::Ref<Item2>> itemsDestroyedInThisEffectSequence;

  /// Queues a trigger for the effect sequence; it resolves later, never inside the caller.
  void ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger trigger, Item2* activeItem,
                                const std::vector<Status*>& statuses, bool canLaunchEnemyAction,
                                bool tryToCheckEarly);
  /// Whether a queued consideration of the trigger already holds every one of the items. No
  /// consideration waits until the queue comes with the battle flow.
  [[nodiscard]] bool CheckForEffectQueue(Item2::Trigger::ActionTrigger trigger, const std::vector<Item2*>& activeItems) const;
  /// Counts a statistic for the running turn.
  void AddCombatStat(CombatStat::Type type, int value, Item2* item);
  /// The turn's entries, or the turn's and the combat's together.
  [[nodiscard]] int GetCombatStat(CombatStat::Type type, CombatStat::Length length) const;

  /// Whether the mana networks the item touches hold at least `cost`.
  [[nodiscard]] bool TestForMana(const Item2& activeItem, int cost, bool isSummoning) const;
  /// The in-grid items outside pouches reached from the item's cells through in-grid conductive
  /// items and mana stones, each once, the item itself included.
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(Item2* activeItem);
  /// The path of cells from the item to the stone through conductive items and mana stones, as
  /// world points; empty when there is none.
  [[nodiscard]] std::vector<engine::Vector2> FindManaPath(Item2& activeItem, engine::Transform& manaStone) const;
  /// Sends a mana token along the path between the item and the stone (toward the item when
  /// `reverse`); the stone's contents are left alone. No path, no token.
  void FlowMana(Item2& activeItem, engine::Transform& manaStone, bool reverse);

  /// The token that shows mana flowing.
  engine::Ref<engine::GameObject> manaFlowPrefab;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
