#pragma once
// Tiles on a grid of cells. A Grid gives the cell size; a Tilemap (on the grid's object or
// under it) keeps one tile per cell and the cell bounds; a TilemapRenderer beside it draws
// each cell's sprite centred in its cell.
//
// Bounds grow as tiles are set and shrink only when asked (CompressBounds) or set (origin and
// size, which also drop the tiles outside).
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/grid/grid.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

struct BoundsInt {
  Vector3Int position;  // the lowest cell
  Vector3Int size;
  Vector3Int min() const { return position; }
  /// One past the highest cell on each axis.
  Vector3Int max() const { return position + size; }
  bool Contains(Vector3Int cell) const {
    return cell.x >= position.x && cell.y >= position.y && cell.z >= position.z && cell.x < max().x &&
           cell.y < max().y && cell.z < max().z;
  }
  bool operator==(const BoundsInt&) const = default;
};

class Tilemap;

/// What a cell shows.
struct TileData {
  SpritePtr sprite;
  Color color = Color::white();
};

/// A kind of tile. Subclasses may choose their look from the cell and its neighbours; the map
/// asks again when a tile is set or refreshed.
class TileBase {
 public:
  virtual ~TileBase() = default;
  std::string name;
  virtual void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const = 0;
};

/// A tile with a fixed sprite and colour.
class Tile : public TileBase {
 public:
  SpritePtr sprite;
  Color color = Color::white();
  void GetTileData(Vector3Int, const Tilemap&, TileData& data) const override {
    data.sprite = sprite;
    data.color = color;
  }
};

using TilePtr = std::shared_ptr<const TileBase>;

class Tilemap : public Cloneable<Tilemap> {
 public:
  /// Tints every tile.
  Color color = Color::white();
  /// Where in its cell a tile's sprite pivot sits (0..1).
  Vector3 tileAnchor{0.5f, 0.5f, 0};

  [[nodiscard]] TilePtr GetTile(Vector3Int cell) const;
  [[nodiscard]] bool HasTile(Vector3Int cell) const { return cells_.count(cell) > 0; }
  /// Sets or (with null) empties a cell.
  void SetTile(Vector3Int cell, TilePtr tile);
  void ClearAllTiles();
  /// The sprite the cell shows (null when empty).
  [[nodiscard]] SpritePtr GetSprite(Vector3Int cell) const;
  [[nodiscard]] Color GetColor(Vector3Int cell) const;
  /// Asks the cell's tile (or every tile) for its look again.
  void RefreshTile(Vector3Int cell);
  void RefreshAllTiles();

  const BoundsInt& cellBounds() const { return bounds_; }
  Vector3Int origin() const { return bounds_.position; }
  Vector3Int size() const { return bounds_.size; }
  void SetOrigin(Vector3Int origin);
  void SetSize(Vector3Int size);
  /// Shrinks the bounds to the cells that hold tiles.
  void CompressBounds();
  int tileCount() const { return int(cells_.size()); }

  /// The cell's lower-left corner in the world, and its centre.
  [[nodiscard]] Vector3 CellToWorld(Vector3Int cell) const;
  [[nodiscard]] Vector3 GetCellCenterWorld(Vector3Int cell) const;
  [[nodiscard]] Vector3Int WorldToCell(Vector3 world) const;
  Vector3 cellSize() const;

  template <class F>
  void ForEachCell(F&& visit) const {
    for (const auto& [cell, content] : cells_) visit(cell, content.data);
  }

 private:
  struct CellHash {
    size_t operator()(const Vector3Int& c) const noexcept {
      return (size_t(uint32_t(c.x)) * 73856093u) ^ (size_t(uint32_t(c.y)) * 19349663u) ^ (size_t(uint32_t(c.z)) * 83492791u);
    }
  };
  struct Cell {
    TilePtr tile;
    TileData data;
  };
  void Resize(BoundsInt bounds);
  std::unordered_map<Vector3Int, Cell, CellHash> cells_;
  BoundsInt bounds_;
};

class TilemapRenderer : public Cloneable<TilemapRenderer, Renderer> {
 public:
  void Submit(DrawList& list, const CameraView& view) const override;
};

}  // namespace engine
