/*
 * Reads, lays and clears ground tiles by world point and rebuilds a cell's ground object whenever
 * its tile is set. Removing is laying a null tile, so both edits run through AddTileAtPosition
 * into SyncCell, the one place where entries_ changes. SyncCellEntries repeats that step for the
 * whole map at Start, and is needed again after tiles were written to the tilemap directly.
 */
#include "town/overworld_tile_manager.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "backpack/grid_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "town/overworld_tile.h"

using engine::Vector3;
using engine::Vector3Int;

namespace {
std::string TwoDecimals(engine::Vector2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", double(p.x), double(p.y));
  return text;
}
std::string CellText(Vector3Int c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}
}  // namespace

engine::TilePtr Overworld_TileManager::GetTileAtPosition(Vector3 position, engine::SpritePtr& sprite) const {
  // Cleared first, so a caller's old sprite does not survive when there is no tilemap.
  sprite = nullptr;
  if (!tilemap) return nullptr;
  const Vector3Int cell = tilemap->WorldToCell(position);
  sprite = tilemap->GetSprite(cell);
  return tilemap->GetTile(cell);
}

void Overworld_TileManager::AddTileAtPosition(Vector3 position, const engine::TilePtr& tile) {
  if (!tilemap) return;
  const Vector3Int cell = tilemap->WorldToCell(position);
  tilemap->SetTile(cell, tile);
  SyncCell(cell);
  // Neighbours of a joining tile may show other sprites now.
  for (const Vector3Int step : {Vector3Int{0, 1, 0}, Vector3Int{0, -1, 0}, Vector3Int{-1, 0, 0}, Vector3Int{1, 0, 0}}) {
    tilemap->RefreshTile(cell + step);
  }
}

void Overworld_TileManager::RemoveTileAtPosition(Vector3 position) { AddTileAtPosition(position, nullptr); }

void Overworld_TileManager::RemoveTilesInArea(engine::Vector2 centre, engine::Vector2 area) {
  if (!tilemap) return;
  // On a unit grid at the origin, centre (2.3, 4) and area (3.7, 2.2) become (3, 4) and (3, 2).
  // The corners are (1.5, 3) and (4.5, 5), so cells 1 to 4 by 3 to 5 are emptied, both ends
  // included.
  const engine::Vector2 middle{std::ceil(centre.x), std::ceil(centre.y)};
  const engine::Vector2 floored{std::floor(area.x), std::floor(area.y)};
  const engine::Vector2 half = floored * 0.5f;
  const Vector3Int min = tilemap->WorldToCell({middle.x - half.x, middle.y - half.y, 0});
  const Vector3Int max = tilemap->WorldToCell({middle.x + half.x, middle.y + half.y, 0});
  engine::Debug::Log("Center: " + TwoDecimals(middle) + " Area: " + TwoDecimals(floored));
  engine::Debug::Log("Min: " + CellText(min) + " Max: " + CellText(max));
  for (int x = min.x; x <= max.x; ++x) {
    for (int y = min.y; y <= max.y; ++y) {
      engine::Debug::Log("Removing tile at " + TwoDecimals({float(x), float(y)}));
      RemoveTileAtPosition({float(x), float(y), 0});
    }
  }
  tilemap->RefreshAllTiles();
}

// Needs a tilemap, which its callers check. The old entry is always destroyed and a new one built,
// so a changed tile kind cannot keep the old tag or collider settings.
void Overworld_TileManager::SyncCell(Vector3Int cell) {
  const auto* tile = dynamic_cast<const OverworldTile*>(tilemap->GetTile(cell).get());
  auto found = entries_.find(cell);
  if (found != entries_.end()) {
    if (found->second) engine::DestroyImmediate(found->second.get());
    entries_.erase(found);
  }
  if (!tile) return;
  const Vector3 centre = tilemap->GetCellCenterWorld(cell);
  engine::GameObject* entry = engine::GameObject::Create("Ground " + CellText(cell), &transform());
  entry->transform().SetPosition({centre.x, centre.y, 0});
  auto* collider = entry->AddComponent<engine::BoxCollider2D>();
  collider->SetSize({0.9f, 0.9f});
  // Water stops walkers and the walk graph until a bridge switches it off; other ground is
  // walked over, so it neither blocks bodies nor sits on the walk graph's obstacle layer.
  if (tile->tag == GridObject::Tag::water) {
    entry->tag = "Overworld_Water";
  } else {
    collider->isTrigger = true;
    entry->layer = kWalkableGroundLayer;
  }
  auto* grid = entry->AddComponent<GridObject>();
  grid->type = GridObject::Type::grid;
  grid->tagType = tile->tag;
  grid->GetColliders();
  grid->UpdateGridPositions({0, 0});
  entries_[cell] = entry;
}

void Overworld_TileManager::SyncCellEntries() {
  if (!tilemap) return;
  std::vector<Vector3Int> cells;
  // The cells are gathered before any is synced, because SyncCell changes entries_. Known entries
  // are included so that those over emptied cells are dropped; a cell listed twice still ends with
  // one entry.
  for (const auto& [cell, entry] : entries_) cells.push_back(cell);
  tilemap->ForEachCell([&](Vector3Int cell, const engine::TileData&) { cells.push_back(cell); });
  for (Vector3Int cell : cells) SyncCell(cell);
}
