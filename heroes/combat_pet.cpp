#include "heroes/combat_pet.h"

#include <algorithm>

std::vector<CombatPet*> CombatPet::combatPets;

void CombatPet::OnEnable() {
  if (std::find(combatPets.begin(), combatPets.end(), this) == combatPets.end()) combatPets.push_back(this);
}

void CombatPet::OnDisable() { std::erase(combatPets, this); }
