#pragma once
// The scene "Overworld": the story-mode town between runs. The town's grid, ground and
// structures, its managers and build bar (town/town_install.h), the cards, the core services
// and the conversations; story mode and a story run's end load it.
namespace app {

inline constexpr const char* kOverworldScene = "Overworld";
/// Registers the scene under kOverworldScene.
void RegisterOverworldScene();

}  // namespace app
