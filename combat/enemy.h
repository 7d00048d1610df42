#pragma once
// Enemy: an opponent in battle.
//
// So far only what the combatants' status needs of it: the death and swap flags, the reaction
// hooks that status effects call, and the intention records a reaction hands over.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "items/item2.h"

class Status;

class Enemy : public engine::Cloneable<Enemy, CustomInputHandler> {
 public:
  /// Every enabled enemy, in the order they were enabled.
  static inline std::vector<Enemy*> allEnemies;

  /// One step of an intention.
  struct Attack {
    /// Summoned enemies, hazard curses, or the status template the step adds.
    std::vector<engine::Ref<engine::GameObject>> prefabs;
  };
  /// One intention candidate; copies share their attack records.
  struct PossibleAttack {
    std::vector<std::shared_ptr<Attack>> attacks;
  };
  /// Traits of an enemy's kind (the full list comes with the enemies).
  enum class EnemyProperty : int { cowardly };
  struct EnemySwap {
    enum class Condition : int { onDeath };
  };

  engine::Ref<Status> stats;
  bool dead = false;
  /// A pet fighting for the hero: never keeps a battle going.
  bool isPet = false;
  bool isSummon = false;
  /// A death of this enemy does not mark it dead (an authored death ends the battle instead).
  bool deathAbruptlyEndsCombat = false;
  /// The intention the enemy performs next.
  std::shared_ptr<PossibleAttack> myNextAttack;
  std::vector<EnemyProperty> enemyProperties;
  /// The intentions the enemy may choose from.
  std::vector<std::shared_ptr<PossibleAttack>> possibleAttacks;
  /// The controller of the enemy's sprite animations.
  std::string spriteAnimatorController;

  void HurtAnimation() {}
  void DodgeAnimation() {}
  void UpdateIntentionRageAndWeak() {}
  /// Turns the enemy into another form instead of dying; true when it did.
  [[nodiscard]] bool ConsiderSwap(EnemySwap::Condition condition);
  engine::Coroutine Die();
  void ChangeAnimator(const std::string& controller) { spriteAnimatorController = controller; }
  void ChangeIntentionPerm(std::shared_ptr<PossibleAttack> possibleAttack);
  void ChangeIntentionPerm(const std::vector<std::shared_ptr<PossibleAttack>>& possibleAttacks);

  /// The enemy the player targets when it exists and is not dead, else none.
  [[nodiscard]] static Enemy* GetSelectedEnemy();
  [[nodiscard]] static Status* GetSelectedEnemyStatus();
  /// The active enemies that are not dead, in list order.
  [[nodiscard]] static std::vector<Enemy*> GetEnemiesAlive();
  [[nodiscard]] static int EnemiesAliveCount();

  // ---- the battle flow's calls ----
  [[nodiscard]] bool CheckForProperty(EnemyProperty property) const {
    return std::find(enemyProperties.begin(), enemyProperties.end(), property) != enemyProperties.end();
  }
  /// Performs the next intention; clears myNextAttack at once.
  engine::Coroutine Turn();
  /// Answers a resolved trigger with the enemy's reactive effects.
  engine::Coroutine ConsiderActionResponse(Item2::Trigger::ActionTrigger trigger, std::vector<Status*> statuses,
                                           Item2::ItemTypes itemTypes);
  /// Chooses the next intention.
  engine::Coroutine ChooseIntention();
  /// Every enemy applies or lifts the temporary intention its condition calls for.
  static void AllEnemiesConsiderActionOverride() {}
  static void AllEnemiesNextTurnStarts() {}
  static void SetAllEnemyIntentionsBackup() {}
  /// A new list, left to right by position.
  [[nodiscard]] static std::vector<Enemy*> SortEnemiesLeftToRight(std::vector<Enemy*> enemies);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
