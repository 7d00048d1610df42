#pragma once
// Overworld_TileManager: the one access point to the town's path tilemap. Every tile laid there
// also stands in the shared cell index (a ground entry tagged by its kind), so the town's reach
// and walking rules see paths, water and bridges' water.
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/render/tilemap.h"

class Overworld_TileManager : public engine::Cloneable<Overworld_TileManager> {
 public:
  static inline Overworld_TileManager* main = nullptr;
  /// The layer of walkable ground entries, outside the town walk graph's obstacles.
  static constexpr int kWalkableGroundLayer = 2;

  engine::Ref<engine::Tilemap> tilemap;

  /// The tile kind in the cell of the world point (none when empty), and the sprite it shows.
  engine::TilePtr GetTileAtPosition(engine::Vector3 position, engine::SpritePtr& sprite) const;
  void AddTileAtPosition(engine::Vector3 position, const engine::TilePtr& tile);
  void RemoveTileAtPosition(engine::Vector3 position);
  /// Empties the cells from centre − half the floored area to centre + half, the centre rounded up.
  void RemoveTilesInArea(engine::Vector2 centre, engine::Vector2 area);
  /// Gives every tile of the tilemap its cell-index entry and drops the entries of empty cells
  /// (after the whole ground was read back).
  void SyncCellEntries();

 protected:
  void Awake() override { main = this; }
  void Start() override { SyncCellEntries(); }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  struct CellHash {
    size_t operator()(const engine::Vector3Int& c) const noexcept {
      return size_t(uint32_t(c.x)) * 73856093u ^ size_t(uint32_t(c.y)) * 19349663u;
    }
  };
  void SyncCell(engine::Vector3Int cell);
  std::unordered_map<engine::Vector3Int, engine::Ref<engine::GameObject>, CellHash> entries_;
};
