#pragma once
// CombatPet: a pet out in battle.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
}
class PetItem2;
class Status;

class CombatPet : public engine::Cloneable<CombatPet> {
 public:
  /// The pets out in battle.
  static std::vector<CombatPet*> combatPets;

  engine::Ref<Status> stats;
  engine::Ref<PetItem2> petItem2;
  bool dead = false;
  /// Moves the pet's figure in the combat line ("enemyPos_buff", "enemyPos_hurt", ...).
  engine::Ref<engine::Animator> positionAnimator;

  void HurtAnimation() {}
  /// Carries out one of the pet's combat effects.
  engine::Coroutine ApplyEffect(std::shared_ptr<Item2::CombattEffect> combattEffect);
  /// The pets' turn start.
  static engine::Coroutine AllPetsNextTurn();
  /// Hides every combat pet's action-point display.
  static void HideAllAp() {}
  /// Every combat pet, left to right.
  [[nodiscard]] static std::vector<CombatPet*> GetPets();
  /// Those with health above 0, left to right.
  [[nodiscard]] static std::vector<CombatPet*> GetLivePets();
  /// The number with health below 1.
  [[nodiscard]] static int GetDeadPets();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
