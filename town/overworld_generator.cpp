/*
 * Collects the background's cells, sorts them by x and then y, and draws a weighted tile onto the
 * grass layer for each matching cell; the background itself stays unchanged.
 */
#include "town/overworld_generator.h"

#include <algorithm>
#include <vector>

#include "platform/util/random.h"

// Walks the running sum of the weights: with frequencies 3 and 1, draws 0 to 2 give the first
// tile, 3 the second, and 4 none.
engine::TilePtr Overworld_Generator::TileForDraw(int draw) const {
  int sum = 0;
  for (const TileAndFrequency& entry : tilesAndFrequencies) {
    sum += entry.frequency;
    if (draw < sum) return entry.tile;
  }
  return nullptr;
}

engine::TilePtr Overworld_Generator::GetRandomTile() const {
  int total = 0;
  for (const TileAndFrequency& entry : tilesAndFrequencies) total += entry.frequency;
  return TileForDraw(engine::Random::Range(0, total));
}

void Overworld_Generator::Start() {
  if (!backgroundTilemap || !grassyTilemap) return;
  std::vector<engine::Vector3Int> cells;
  backgroundTilemap->ForEachCell([&](engine::Vector3Int cell, const engine::TileData&) { cells.push_back(cell); });
  // Cell by cell in the bounds' order, so one seed always gives the same ground.
  std::sort(cells.begin(), cells.end(), [](engine::Vector3Int a, engine::Vector3Int b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  for (engine::Vector3Int cell : cells) {
    if (backgroundTilemap->GetTile(cell) == replacementTile) grassyTilemap->SetTile(cell, GetRandomTile());
  }
}
