// UICarvingSpacerMaster: the hand strip follows the backpack.
#include "heroes/ui_carving_spacer_master.h"

#include "platform/core/game_object.h"

void UICarvingSpacerMaster::Update() {
  // The offset is measured again whenever the backpack reference is empty and a new one is found.
  // Afterwards x and y follow the bag, while z stays the strip's own.
  if (!backpack) {
    backpack = engine::GameObject::FindWithTag("Inventory");
    if (!backpack) return;
    differenceY = transform().position().y - backpack->transform().position().y;
  }
  const engine::Vector3 bag = backpack->transform().position();
  transform().SetPosition({bag.x, bag.y + differenceY, transform().position().z});
}
