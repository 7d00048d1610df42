#pragma once
// Enemy: an opponent in battle.
//
// So far only what the combatants' status needs of it: the death and swap flags, the reaction
// hooks that status effects call, and the intention records a reaction hands over.
#include <memory>
#include <string>
#include <vector>

#include "core/custom_input_handler.h"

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
  struct EnemySwap {
    enum class Condition : int { onDeath };
  };

  engine::Ref<Status> stats;
  bool dead = false;
  bool isSummon = false;
  /// A death of this enemy does not mark it dead (an authored death ends the battle instead).
  bool deathAbruptlyEndsCombat = false;
  /// The intention the enemy performs next.
  std::shared_ptr<PossibleAttack> myNextAttack;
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

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
