#include "heroes/combat_pet.h"

#include <algorithm>

#include "combat/status.h"

std::vector<CombatPet*> CombatPet::combatPets;

void CombatPet::OnEnable() {
  if (std::find(combatPets.begin(), combatPets.end(), this) == combatPets.end()) combatPets.push_back(this);
}

void CombatPet::OnDisable() { std::erase(combatPets, this); }

namespace {
int HealthOf(const CombatPet* pet) { return pet->stats ? pet->stats->health : 0; }
}  // namespace

std::vector<CombatPet*> CombatPet::GetPets() {
  std::vector<CombatPet*> pets = combatPets;
  std::stable_sort(pets.begin(), pets.end(), [](const CombatPet* a, const CombatPet* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  return pets;
}

std::vector<CombatPet*> CombatPet::GetLivePets() {
  std::vector<CombatPet*> pets = GetPets();
  std::erase_if(pets, [](const CombatPet* pet) { return HealthOf(pet) <= 0; });
  return pets;
}

int CombatPet::GetDeadPets() {
  return int(std::count_if(combatPets.begin(), combatPets.end(), [](const CombatPet* pet) { return HealthOf(pet) < 1; }));
}

// What a pet's effects do comes with the pets.
engine::Coroutine CombatPet::ApplyEffect(std::shared_ptr<Item2::CombattEffect>) { co_return; }

engine::Coroutine CombatPet::AllPetsNextTurn() { co_return; }
