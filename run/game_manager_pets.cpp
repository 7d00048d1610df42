// GameManager: the chosen place of a pet in the combat line.
#include "combat/pet_placement_icon.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "publisher/follow.h"
#include "run/game_manager.h"

void GameManager::SetPetPlacement(int num) {
  for (PetPlacementIcon* marker : engine::FindObjectsOfType<PetPlacementIcon>()) {
    const auto* follow = marker->GetComponent<Follow>();
    if (engine::Transform* spacer = follow ? follow->follow.get() : nullptr) {
      // The place was counted with the markers' spacers in the row; they are going.
      if (spacer->GetSiblingIndex() < num) --num;
      engine::Destroy(&spacer->gameObject());
    }
    engine::Destroy(&marker->gameObject());
  }
  petPlacementNumber = num;
  inventoryPhase = InventoryPhase::locked;
}
