#pragma once
// PetMaster: the pet master of the pet hero, with its pet's inventory grid.
#include <memory>
#include <vector>

#include "items/item2.h"

#include "platform/core/component.h"

class CombatPet;
class Player;
class Status;

class PetMaster : public engine::Cloneable<PetMaster> {
 public:
  static std::vector<PetMaster*> petMasters;

  /// The pet's inventory grid.
  engine::Ref<engine::Transform> petInventory;
  /// The pet in battle while it is out, else none.
  engine::Ref<CombatPet> combatPet;
  /// What the pet does when a trigger resolves.
  std::vector<std::shared_ptr<Item2::CombattEffect>> petEffects;

  /// The status that owns an item lying in `gridTransform`: the pet's while its master's
  /// inventory holds the grid (none while the pet is not out), otherwise the player's.
  /// The status of the right-most living combat pet, or none when no pet stands.
  [[nodiscard]] static Status* GetRightMostCombatPetStats();
  [[nodiscard]] static Status* GetStatusFromInventory(const engine::Transform* gridTransform, const Player* player);
  /// The inventory whose items serve the combatant: the hero's main grid, a pet's own inventory.
  [[nodiscard]] static engine::Transform* GetInventoryFromStats(const Status* status);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
