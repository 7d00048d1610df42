#pragma once
// The scene "MainMenu": the title screen. The login panel, then the ways into the game (a quick
// run through the hero and mode selection, the saved quick runs, story mode), the options, the
// mod screen, the credits and quitting.
namespace app {

/// Registers the title under kTitleScene.
void RegisterTitleScene();

}  // namespace app
