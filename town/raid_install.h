#pragma once
// The town's raid and its two small helpers in the scene "Overworld", laid out by the "raid" and
// "hints" keys of content/town/town.json:
//   "raid": {"areas": [[left, top, right, bottom], [left, top, right, bottom]] (the two areas
//       raid objects are scattered over), "objectsToSpawn", "objectsToSpawOnce" (template names),
//       "redArea": {"centre": [x, y], "size": [w, h], "color": [r, g, b, a]},
//       "particles": [x, y] (where the embers rise)}
//   "hints": {"arrowStore", "arrowReza": [x, y] (world points of the pointer arrows)}
// The hint panels are the template "Town Hints"; the emotion bubbles are "Emote Bubbles".
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/json/json.h"

class RaidManager;

namespace town {

struct RaidLayout {
  std::vector<std::vector<float>> areas;
  std::vector<std::string> objectsToSpawn, objectsToSpawOnce;
  engine::Vector2 redCentre, redSize;
  std::vector<float> redColor;
  engine::Vector2 particles;
};

struct HintsLayout {
  engine::Vector2 arrowStore, arrowReza;
};

[[nodiscard]] RaidLayout ReadRaid(const engine::OrderedJson& value);
[[nodiscard]] HintsLayout ReadHints(const engine::OrderedJson& value);

/// The raid manager, disabled until the town manager calls the raid, with its areas, templates,
/// red overlay and embers. Made before the town manager wakes, which enables it.
RaidManager* InstallRaid(const RaidLayout& raid);
/// The tutorial hints under the interface canvas with their arrows, and the emote bubbles.
void InstallHintsAndEmotes(const HintsLayout& hints);

}  // namespace town
