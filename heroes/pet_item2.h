#pragma once
// PetItem2: the pet component of a pet item: the pet's stored health and its summoning costs.
#include "items/item2.h"

class CombatPet;

class PetItem2 : public engine::Cloneable<PetItem2> {
 public:
  int health = 0;
  int maxHealth = 0;
  int currentAP = 0;
  /// The pet in battle, or none.
  engine::Ref<CombatPet> combatPet;
  Item2::CostList summoningCosts;

  /// Gives every pet its action points for the turn.
  static void SetAllPetAP() {}
};
