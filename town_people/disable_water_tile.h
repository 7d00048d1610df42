#pragma once
// DisableWaterTile: a blocker that switches off the water tile under it. So far the static
// call the town load makes; the tiles it finds come with the town's ground.
#include "platform/core/component.h"
#include "platform/core/object_registry.h"

class DisableWaterTile : public engine::Cloneable<DisableWaterTile> {
 public:
  /// Every blocker in the scene switches its tile off.
  static void DisableAllWaterTiles() {
    for (auto* blocker : engine::FindObjectsOfType<DisableWaterTile>()) blocker->DisableTile();
  }
  /// Switches the water tile under the blocker off; the ground's tiles come with the town.
  void DisableTile() { tileDisabled = true; }
  /// Switches the water under the blocker on again.
  void ReEnableTile() { tileDisabled = false; }

  bool tileDisabled = false;
};
