#pragma once
// The town people's part of the scene "Overworld", built from content/town_people/town.json:
//   "walkGraph": {"centre": [x, y], "size": [w, h]} the walkers' graph over the town's cells,
//   "townsperson": the look every townsperson shares (see TownWalkerParts::ReadLook),
//   "avatar": {"controller", "speed", "feetOffset", "spawn", "start", "exit", "keyPrompt"},
//   "camera": {"followSpeed", "deadZone": [w, h]},
//   "runButton": {"key", "position": [x, y]} (on the "UI Canvas", carrying the run menu),
//   "burst": {"rate", "lifetime", "speed", "size"} the unlock windows' sparkle
// It makes the hero's avatar with its goal marker and key prompts, the two town cameras, the run
// manager with the town's new-run button, the townspeople manager with the random kinds, the
// cast of content/townspeople/, and the particle manager, and hands the town manager its
// cameras, run button and walk graph. A key the file does not know is refused with the file and
// the key, and the town then has no people.
namespace TownPeople {

/// Installs it; the town (town::Install) and the conversation manager must stand.
void Install();

}  // namespace TownPeople
