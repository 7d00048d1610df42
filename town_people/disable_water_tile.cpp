/*
 * Switches off the water colliders under a bridge so that it can be crossed, and switches them on
 * again later. DisableTile records in waterTiles each collider it turns off, and ReEnableTile
 * works from that record, so it affects no water that the bridge did not disable itself.
 */
#include "town_people/disable_water_tile.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "town/overworld_manager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

std::vector<engine::RaycastHit2D> HitsOver(const engine::BoxCollider2D& box, int layers) {
  const Vector3 at = box.transform().position();
  // With no direction and no distance the cast does not travel, so it reports what overlaps the
  // box where it is.
  return engine::Physics2D::BoxCastAll(Vector2{at.x, at.y} + box.offset(), box.size(), 0, {0, 0}, 0, layers);
}

}  // namespace

void DisableWaterTile::Awake() {
  if (!bridgeCollider) bridgeCollider = GetComponent<engine::BoxCollider2D>();
}

void DisableWaterTile::DisableAllWaterTiles() {
  for (auto* bridge : engine::FindObjectsOfType<DisableWaterTile>()) bridge->DisableTile();
}

void DisableWaterTile::DisableTile() {
  if (!bridgeCollider) return;
  for (const engine::RaycastHit2D& hit : HitsOver(*bridgeCollider, engine::Physics2D::AllLayers)) {
    if (!hit.collider->gameObject().CompareTag("Overworld_Water")) continue;
    hit.collider->SetEnabled(false);
    waterTiles.emplace_back(hit.collider);
  }
  // Runs after the colliders are off, so the map is updated with the water already open.
  if (Overworld_Manager::main) Overworld_Manager::main->UpdateMap();
}

void DisableWaterTile::ReEnableTile() {
  for (const auto& water : waterTiles) {
    // A collider may have been destroyed since it was recorded.
    if (!water) continue;
    water->SetEnabled(true);
    auto* box = dynamic_cast<engine::BoxCollider2D*>(water.get());
    // Water of another collider shape is switched on, but nobody is moved off it, since the cast
    // needs a box.
    if (!box) continue;
    // Whoever stood on the bridge is put off the map's edge rather than left in the river.
    for (const engine::RaycastHit2D& hit : HitsOver(*box, 1 << kWalkerLayer)) {
      engine::Transform& walker = hit.collider->transform();
      walker.SetPosition({-30, 0, walker.position().z});
    }
  }
}
