#pragma once
// The scene "Game": the run. The backpack with the chosen hero's starting bag and the items
// beside it, the floor map, the combat line with the hero and the enemies, the action and
// end-turn buttons, health, armor, action-point and status displays, banners and pop-ups, and
// every manager the run and its battles call. Its tutorial manager starts the run as the start
// flags of the global state ask (a new quick run on the fixed first floor, a saved run, ...).
namespace app {

inline constexpr const char* kGameScene = "Game";
/// Registers the scene under kGameScene.
void RegisterGameScene();

}  // namespace app
