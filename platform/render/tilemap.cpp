/*
 * Keeps a hash map from cell to tile, together with the look the tile last gave, and draws from
 * that stored look without asking the tile again. Setting a tile grows the bounds; resizing them
 * drops the tiles outside. Positions go from cell to local units by the grid's cell size, then
 * through the transform. The renderer walks the stored cells and adds a quad for each one with a
 * sprite.
 */
#include "platform/render/tilemap.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_quads.h"

namespace engine {

TilePtr Tilemap::GetTile(Vector3Int cell) const {
  auto it = cells_.find(cell);
  return it == cells_.end() ? nullptr : it->second.tile;
}

void Tilemap::SetTile(Vector3Int cell, TilePtr tile) {
  if (!tile) {
    // The bounds stay as they are, even when the last tile goes.
    cells_.erase(cell);
    return;
  }
  Cell& content = cells_[cell];
  // The tile is stored before it is asked for its look, so a tile that inspects the map already
  // finds itself there. Neighbours are not asked again; a tile whose look depends on them needs
  // RefreshTile.
  content.tile = std::move(tile);
  // Clears what the previous tile left, since a tile may fill in only some of the fields.
  content.data = {};
  content.tile->GetTileData(cell, *this, content.data);
  // Bounds without area hold no cell to grow from, so they restart at this one and their old
  // position is dropped.
  if (bounds_.size.x <= 0 || bounds_.size.y <= 0) {
    bounds_ = {cell, {1, 1, 1}};
    return;
  }
  // Bounds set flat (z size 0) count as the one layer at their z.
  Vector3Int top = bounds_.max();
  // With position z 0 and size z 0, top.z becomes 1. A tile at z 0 inside x and y then changes
  // neither corner, and the early return below keeps the size flat.
  if (bounds_.size.z <= 0) top.z = bounds_.position.z + 1;
  Vector3Int lo{std::min(bounds_.position.x, cell.x), std::min(bounds_.position.y, cell.y),
                std::min(bounds_.position.z, cell.z)};
  Vector3Int hi{std::max(top.x, cell.x + 1), std::max(top.y, cell.y + 1), std::max(top.z, cell.z + 1)};
  if (lo == bounds_.position && hi == top) return;
  bounds_ = {lo, hi - lo};
}

void Tilemap::ClearAllTiles() {
  cells_.clear();
  bounds_ = {};
}

SpritePtr Tilemap::GetSprite(Vector3Int cell) const {
  auto it = cells_.find(cell);
  return it == cells_.end() ? nullptr : it->second.data.sprite;
}

Color Tilemap::GetColor(Vector3Int cell) const {
  auto it = cells_.find(cell);
  return it == cells_.end() ? Color::white() : it->second.data.color;
}

void Tilemap::RefreshTile(Vector3Int cell) {
  auto it = cells_.find(cell);
  if (it == cells_.end()) return;
  it->second.data = {};
  it->second.tile->GetTileData(cell, *this, it->second.data);
}

void Tilemap::RefreshAllTiles() {
  for (auto& [cell, content] : cells_) {
    content.data = {};
    content.tile->GetTileData(cell, *this, content.data);
  }
}

void Tilemap::SetOrigin(Vector3Int origin) { Resize({origin, bounds_.size}); }

void Tilemap::SetSize(Vector3Int size) { Resize({bounds_.position, size}); }

void Tilemap::Resize(BoundsInt bounds) {
  // Negative sizes become 0, and a 0 in x or y contains no cell, so it removes every tile.
  bounds.size = {std::max(0, bounds.size.x), std::max(0, bounds.size.y), std::max(0, bounds.size.z)};
  bounds_ = bounds;
  // A map of flat cells (z size 0) keeps its z = 0 layer, as a 2D map is set with size z 0.
  BoundsInt keep = bounds;
  if (keep.size.z == 0) keep.size.z = 1;
  std::erase_if(cells_, [&](const auto& entry) { return !keep.Contains(entry.first); });
}

void Tilemap::CompressBounds() {
  if (cells_.empty()) {
    bounds_ = {};
    return;
  }
  // The extremes are replaced by the first cell, which exists after the check above. `hi` is one
  // past the highest cell, so a lone tile at (2, 3, 0) gives size (1, 1, 1), and a flat map ends
  // with z size 1.
  Vector3Int lo{INT_MAX, INT_MAX, INT_MAX}, hi{INT_MIN, INT_MIN, INT_MIN};
  for (const auto& [cell, content] : cells_) {
    lo = {std::min(lo.x, cell.x), std::min(lo.y, cell.y), std::min(lo.z, cell.z)};
    hi = {std::max(hi.x, cell.x + 1), std::max(hi.y, cell.y + 1), std::max(hi.z, cell.z + 1)};
  }
  bounds_ = {lo, hi - lo};
}

Vector3 Tilemap::cellSize() const {
  const Grid* grid = GetComponentInParent<Grid>();
  // Without a grid, cells are 1 by 1 with no depth, so all z layers share one local plane.
  return grid ? grid->cellSize : Vector3{1, 1, 0};
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
  Vector3 size = cellSize();
  return transform().TransformPoint({float(cell.x) * size.x, float(cell.y) * size.y, float(cell.z) * size.z});
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
  Vector3 size = cellSize();
  return transform().TransformPoint({(float(cell.x) + tileAnchor.x) * size.x, (float(cell.y) + tileAnchor.y) * size.y,
                                     (float(cell.z) + tileAnchor.z) * size.z});
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
  Vector3 local = transform().InverseTransformPoint(world);
  Vector3 size = cellSize();
  // The small nudge keeps a point on a cell's edge in that cell despite rounding: 2.999995 becomes
  // cell 3, not 2. An axis of size 0 gives cell 0 instead of dividing by zero.
  auto axis = [](float v, float s) { return s > 0 ? int(std::floor(v / s + 1e-5f)) : 0; };
  return {axis(local.x, size.x), axis(local.y, size.y), axis(local.z, size.z)};
}

void TilemapRenderer::Submit(DrawList& list, const CameraView& view) const {
  const Tilemap* map = GetComponent<Tilemap>();
  if (!map) return;
  const Transform& t = transform();
  const Vector3 size = map->cellSize();
  // The map is affine, so three mapped points serve the whole tilemap, and each cell needs only
  // sums.
  const Vector2 origin = view.ToPixel(t.TransformPoint({0, 0, 0}));
  const Vector2 unitX = view.ToPixel(t.TransformPoint({1, 0, 0})) - origin;
  const Vector2 unitY = view.ToPixel(t.TransformPoint({0, 1, 0})) - origin;
  DrawQuad style;
  style.key = MakeSortKey();
  map->ForEachCell([&](Vector3Int cell, const TileData& data) {
    if (!data.sprite) return;
    const Sprite& sprite = *data.sprite;
    const Vector2 spriteSize = sprite.size();
    // The sprite's pivot sits on the cell's anchor point.
    const float x0 = (float(cell.x) + map->tileAnchor.x) * size.x - sprite.pivot().x * spriteSize.x;
    // With cell size 1, anchor 0.5 and a sprite 1 unit high with a centred pivot, cell y = 2 gives
    // 2.5 - 0.5 = 2.
    const float y0 = (float(cell.y) + map->tileAnchor.y) * size.y - sprite.pivot().y * spriteSize.y;
    style.color = data.color * map->color;
    // Drawn at the sprite's own size, not the cell's, so a larger sprite reaches over its
    // neighbours.
    AddSpriteQuads(list, sprite, spriteSize, false, {origin + unitX * x0 + unitY * y0, unitX, unitY}, style);
  });
}

}  // namespace engine
