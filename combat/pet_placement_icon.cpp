/*
 * Passes the sibling index of the followed transform to GameManager as the pet's place, and
 * ignores clicks under control styles other than the cursor.
 */
#include "combat/pet_placement_icon.h"

#include "core/digital_cursor.h"
#include "publisher/follow.h"
#include "run/game_manager.h"

void PetPlacementIcon::OnColliderClicked() {
  if (!DigitalCursor::main || DigitalCursor::main->controlStyle != DigitalCursor::ControlStyle::cursor) return;
  const auto* follow = GetComponent<Follow>();
  if (GameManager::main && follow && follow->follow) GameManager::main->SetPetPlacement(follow->follow->GetSiblingIndex());
}
