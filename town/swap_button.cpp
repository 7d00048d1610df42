// SwapButton: moving a whole panel's worth of items across.
#include "town/swap_button.h"

#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "town/overworld_inventory.h"

void SwapButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { SwapItems(); });
}

void SwapButton::SwapItems() {
  const std::vector<OverworldInventory*> open = OverworldInventory::OpenPanels();
  // A wrong count is only logged. With one panel open, that panel becomes the target and there is
  // no source, so TakeAll runs.
  if (open.size() != 2) engine::Debug::LogError("There should be exactly 2 inventories in the scene");
  if (open.empty()) return;
  const engine::Vector3 at = transform().position();
  OverworldInventory* target = nullptr;
  float furthest = -std::numeric_limits<float>::infinity();
  for (OverworldInventory* panel : open) {
    const engine::Vector3 to = panel->transform().position() - at;
    // Projects the way to the panel onto the button's direction. With direction (1, 0) and panels
    // 300 units to either side, the values are -300 and 300, and the right one becomes the target.
    // On a tie the earlier panel is kept.
    const float along = direction.x * to.x + direction.y * to.y;
    if (along > furthest) {
      furthest = along;
      target = panel;
    }
  }
  const OverworldInventory* source = nullptr;
  for (OverworldInventory* panel : open) {
    if (panel != target) source = panel;
  }
  if (!movingToPlayer && source && source->HasItemsThatAreValidAndDontHaveResarch(*target)) {
    target->TakeAllResearch(false);
  } else {
    target->TakeAll();
  }
}
