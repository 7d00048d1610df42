// SlidingRune: its arrows show while its item lies in the bag.
#include "frontend/sliding_rune.h"

#include "backpack/item_movement.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

// Each frame in which the item lies in the grid, switches on the arrows that are set; an
// `ItemMovement` assigned beforehand is kept.
void SlidingRune::Start() {
  if (!itemMovement) itemMovement = GetComponent<ItemMovement>();
}

void SlidingRune::Update() {
  if (!itemMovement || !itemMovement->inGrid) return;
  for (const engine::Ref<engine::GameObject>& button : slidingButtons) {
    if (!button) continue;
    button->SetActive(true);
    // Activating the object does not enable a disabled collider, so that is done separately.
    if (auto* collider = button->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(true);
  }
}
