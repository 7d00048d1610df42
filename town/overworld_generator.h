#pragma once
// Overworld_Generator: sprinkles weighted grass variants over the ground when the town starts:
// every background cell holding the replacement tile gets a drawn variant on the grass layer.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/tilemap.h"

class Overworld_Generator : public engine::Cloneable<Overworld_Generator> {
 public:
  struct TileAndFrequency {
    engine::TilePtr tile;
    int frequency = 0;
  };

  std::vector<TileAndFrequency> tilesAndFrequencies;
  engine::Ref<engine::Tilemap> backgroundTilemap;
  engine::Ref<engine::Tilemap> grassyTilemap;
  engine::TilePtr replacementTile;

  /// A variant drawn by weight from the shared generator; none when the weights sum to 0.
  [[nodiscard]] engine::TilePtr GetRandomTile() const;
  /// The variant a draw in [0, sum of weights) picks.
  [[nodiscard]] engine::TilePtr TileForDraw(int draw) const;

 protected:
  void Start() override;
};
