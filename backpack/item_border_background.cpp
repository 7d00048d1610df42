// ItemBorderBackground: border tiles coloured after the square beneath them.
#include "backpack/item_border_background.h"

#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"

void ItemBorderBackground::SetColor() {
  auto* item = GetComponentInParent<Item2>();
  if (item && item->IsLocked()) {
    storedColor = {0.7f, 0.25f, 0.25f, 1};
  } else {
    // Reached only when no locked item is above the tile. Colliders without the square tag, such
    // as an item's own, are passed over.
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(transform().position())) {
      if (!hit->gameObject().CompareTag("GridSquare")) continue;
      // The first square decides, even one without a renderer.
      if (auto* square = hit->GetComponent<engine::SpriteRenderer>()) storedColor = square->color;
      break;
    }
  }
  // With no square below, storedColor still holds the tile's last colour, or white if it never
  // took one, and that is drawn again.
  if (auto* own = GetComponent<engine::SpriteRenderer>()) own->color = storedColor;
}

void ItemBorderBackground::SetAllColors() { SetAllColors(engine::FindObjectsOfType<ItemBorderBackground>()); }

// The list must hold no null entries. Each tile looks up its own item and square, so the order
// does not matter.
void ItemBorderBackground::SetAllColors(const std::vector<ItemBorderBackground*>& itemBorderBackgrounds) {
  for (ItemBorderBackground* tile : itemBorderBackgrounds) tile->SetColor();
}
