#pragma once
// The town's part of the scene "Overworld", built from content/town/town.json:
//   "ground": {"origin": [x, y], "size": [w, h], "sprite": grass sprite},
//   "grassVariants": [{"sprite": name or "" for none, "frequency"}],
//   "water", "paths": [[x0, y0, x1, y1]] cell rectangles (both corners included) of the path
//       tilemap's kinds "Water" and "Path",
//   "boundaries": [{"name", "centre": [x, y], "size": [w, h]}] (tag "Boundry"),
//   "bridgeSpots": [[x, y]], "riverAreas": [[x, y] x 4] (corners 1 and 3 top-left),
//   "catalogue": [structure template names], "tileOffers": [tile offer template names],
//   "structures": the authored town as a structure text (a new slot's town),
//   "camera": [x, y]
// It makes the grid and its three tilemaps, the tile manager, the generator, the layout saver,
// the buildings parent with the authored town, the bridge spots, river markers and boundaries,
// the path finder, the town manager with its preview, the catalogue with the build bar, the
// counters, the card manager, the splash effects, the storage screen and the town's save. A
// key the file does not know is refused with the file and the key, and the town then stands
// empty.
namespace engine {
class Transform;
}

namespace town {

/// Installs it; the scene's "UI Canvas" and "SecondaryCanvas" must stand.
void Install();

}  // namespace town
