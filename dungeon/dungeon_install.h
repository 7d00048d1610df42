#pragma once
// The dungeon's part of the scene "Game": the floor spawner with the level catalogue and the room
// blocks, the hero's figure on the map, the run director's zone play list, the level transition's title over the run screen and the backdrop
// square that takes the level's colour.
class GameManager;

namespace dungeon {

/// Installs it; the run screen must stand (the "UI Canvas").
void Install(GameManager& run);

}  // namespace dungeon
