#pragma once
// The town's ground tile kinds, authored in content/town/tiles.json and made once per engine:
//   [{"name", "sprite", "neighbourSprites": [16 sprite names, by neighbour number], "tag",
//     "color"}]
// The file's order is the palette of the town's saved ground: at most ten kinds.
#include <memory>
#include <string_view>
#include <vector>

#include "town/overworld_tile.h"

namespace TownTiles {

/// Every kind, in the file's order (empty when the file does not read; each fault logged).
const std::vector<std::shared_ptr<const OverworldTile>>& All();
/// The kind of that name, or none.
std::shared_ptr<const OverworldTile> Get(std::string_view name);

}  // namespace TownTiles
