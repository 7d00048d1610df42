#pragma once
// PetItem2: the pet component of a pet item: the pet's stored health and its summoning costs.
#include "items/item2.h"

class CombatPet;
class Status;

class PetItem2 : public engine::Cloneable<PetItem2> {
 public:
  int health = 0;
  int maxHealth = 0;
  int currentAP = 0;
  /// The pet in battle, or none.
  engine::Ref<CombatPet> combatPet;
  Item2::CostList summoningCosts;
  /// The pet's item.
  engine::Ref<Item2> myItem;

  /// The status an item's object fights with: the hero's for an ordinary item, the combat pet's
  /// for a pet item (none while the pet is not out).
  [[nodiscard]] static Status* GetStatus(const engine::GameObject& item);
  /// Raises every pet's health below 1 to 1.
  static void ReviveAllDefeatedPets();
  /// Takes every pet off the battle line.
  static void RemoveAllPets();
  /// Every live pet item.
  static inline std::vector<PetItem2*> allPets;

  /// Gives every pet its action points for the turn.
  static void SetAllPetAP() {}
  /// Rebuilds every pet item's effects from its pet and its treats; comes with the pets.
  static void SetupAllPetEffects() {}
  void ChangeAP(int amount);
  /// Puts the pet on the battle line unless it is there.
  void SummonPet();
  /// Dismisses the pet from the battle line.
  void RemoveCombatPet();
};
