#pragma once
// The scene "Game": the battle as it stands today. The backpack with the chosen hero's starting
// bag and the items beside it, the combat line with the hero and the enemies, the action and
// end-turn buttons, health, armor, action-point and status displays, banners and pop-ups, and
// every manager the battle calls. Until the run exists, its BattleHarness sets up the fight
// (see battle_harness.h for who fights).
namespace app {

inline constexpr const char* kGameScene = "Game";
/// Registers the scene under kGameScene.
void RegisterGameScene();

}  // namespace app
