#include "combat/pet_master.h"

#include <algorithm>

#include "combat/player.h"
#include "heroes/combat_pet.h"
#include "combat/status.h"

std::vector<PetMaster*> PetMaster::petMasters;

void PetMaster::OnEnable() {
  if (std::find(petMasters.begin(), petMasters.end(), this) == petMasters.end()) petMasters.push_back(this);
}

void PetMaster::OnDisable() { std::erase(petMasters, this); }

Status* PetMaster::GetStatusFromInventory(const engine::Transform* gridTransform, const Player* player) {
  if (gridTransform) {
    for (PetMaster* master : petMasters) {
      if (master->petInventory && gridTransform->parent() == master->petInventory.get()) return master->combatPet ? master->combatPet->stats.get() : nullptr;
    }
  }
  return player ? player->stats.get() : nullptr;
}

engine::Transform* PetMaster::GetInventoryFromStats(const Status* status) {
  if (!status) return nullptr;
  for (PetMaster* master : petMasters) {
    if (master->combatPet && master->combatPet->stats.get() == status) return master->petInventory.get();
  }
  if (!status->playerScript) return nullptr;
  engine::GameObject* grid = engine::GameObject::FindWithTag("GridParent");
  return grid ? &grid->transform() : nullptr;
}

Status* PetMaster::GetRightMostCombatPetStats() {
  CombatPet* rightMost = nullptr;
  for (CombatPet* pet : CombatPet::combatPets) {
    if (pet->dead || !pet->stats) continue;
    if (!rightMost || pet->transform().position().x > rightMost->transform().position().x) rightMost = pet;
  }
  return rightMost ? rightMost->stats.get() : nullptr;
}
