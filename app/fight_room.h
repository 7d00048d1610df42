#pragma once
// A single battle laid as a floor lays one: a fight room beside the room the hero's figure stands
// in, whose enemy event holds the enemies named; walking in starts the battle. The battle tool
// and the battle scenarios lay their line-ups so.
#include <string>
#include <vector>

class DungeonRoom;

namespace app {

/// The fight's room, on the first free side of the hero's room (right, left, below, above), its
/// enemies standing left to right in the order named. None, with a log line, when the hero stands
/// in no room, every side is taken or a name is no enemy's.
DungeonRoom* LayFightBesideHero(const std::vector<std::string>& enemies);

}  // namespace app
