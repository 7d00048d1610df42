// PetItem2: the status a pet item acts for, its action points, revival.
#include "heroes/pet_item2.h"

#include <algorithm>

#include "combat/player.h"
#include "combat/status.h"
#include "heroes/combat_pet.h"
#include "platform/core/object_registry.h"

Status* PetItem2::GetStatus(const engine::GameObject& item) {
  if (const PetItem2* pet = item.GetComponent<PetItem2>()) return pet->combatPet ? pet->combatPet->stats.get() : nullptr;
  return Player::main ? Player::main->stats.get() : nullptr;
}

void PetItem2::ReviveAllDefeatedPets() {
  for (Item2* item : Item2::allItems) {
    if (item->petItem && item->petItem->health < 1) item->petItem->health = 1;
  }
}
void PetItem2::ChangeAP(int amount) { currentAP = std::clamp(currentAP + amount, 0, 9999); }

// The pet's figure and its fighting behaviour come with pets in battle; here it joins the line.
void PetItem2::SummonPet() {
  if (combatPet) return;
  auto* pet = engine::GameObject::Create("CombatPet")->AddComponent<CombatPet>();
  pet->petItem2 = this;
  combatPet = pet;
}

void PetItem2::RemoveCombatPet() {
  if (!combatPet) return;
  engine::Destroy(&combatPet->gameObject());
  combatPet = {};
}

void PetItem2::RemoveAllPets() {
  for (CombatPet* pet : std::vector<CombatPet*>(CombatPet::combatPets)) {
    if (pet->petItem2) pet->petItem2->combatPet = nullptr;
    engine::Destroy(&pet->gameObject());
  }
}
