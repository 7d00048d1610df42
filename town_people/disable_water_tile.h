#pragma once
// DisableWaterTile: sits on a bridge. It switches off the water colliders under the bridge so
// that walkers can cross, and back on when the bridge is picked up or removed, moving whoever
// stands on the water then out of the way.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

class DisableWaterTile : public engine::Cloneable<DisableWaterTile> {
 public:
  /// The collision layer of town walkers.
  static constexpr int kWalkerLayer = 8;

  /// The water colliders switched off; only ever added to.
  std::vector<engine::Ref<engine::Collider2D>> waterTiles;
  engine::Ref<engine::BoxCollider2D> bridgeCollider;

  /// Every bridge in the scene switches its water off (after a town load).
  static void DisableAllWaterTiles();
  void DisableTile();
  void ReEnableTile();

 protected:
  void Awake() override;
};
