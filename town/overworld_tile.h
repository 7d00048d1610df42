#pragma once
// OverworldTile: a kind of town ground tile. Its cell-index tag says what it is to the town's
// rules (a path, water, ...); a tile with neighbour sprites picks its sprite from which of its
// four neighbours hold the same kind (up 1, down 2, left 4, right 8).
#include <vector>

#include "backpack/grid_object.h"
#include "platform/render/tilemap.h"

class OverworldTile : public engine::TileBase {
 public:
  /// The default sprite (the build bar and the preview show it).
  engine::SpritePtr sprite;
  /// By neighbour number; empty: always `sprite`.
  std::vector<engine::SpritePtr> neighbourSprites;
  engine::Color color = engine::Color::white();
  GridObject::Tag tag = GridObject::Tag::path;

  void GetTileData(engine::Vector3Int cell, const engine::Tilemap& tilemap, engine::TileData& data) const override;
};
