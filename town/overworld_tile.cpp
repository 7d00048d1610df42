/*
 * Fills in a cell's colour and sprite, joining it to equal neighbours.
 */
#include "town/overworld_tile.h"

void OverworldTile::GetTileData(engine::Vector3Int cell, const engine::Tilemap& tilemap, engine::TileData& data) const {
  data.color = color;
  data.sprite = sprite;
  if (neighbourSprites.empty()) return;
  const engine::Vector3Int steps[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
  size_t number = 0;
  for (size_t side = 0; side < 4; ++side) {
    if (tilemap.GetTile(cell + steps[side]).get() == this) number |= size_t(1) << side;
  }
  // Equal tiles above and to the right give 1 + 8 = 9; a shorter list uses its last sprite.
  data.sprite = neighbourSprites[std::min(number, neighbourSprites.size() - 1)];
}
