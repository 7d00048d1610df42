#pragma once
// SellingTile: the marker of a ground tile the town shop sells and the build bar offers; its
// object's name names the tile and its child sprite shows it.
#include "platform/core/component.h"
#include "platform/render/tilemap.h"

class SellingTile : public engine::Cloneable<SellingTile> {
 public:
  /// The tile the entry lays.
  engine::TilePtr tileToSpawn;
};
