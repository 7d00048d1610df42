#pragma once
// The front end's part of the scenes: in "Game" the run start's floors, hints and templates on
// the scene's tutorial manager (content/config/run_start.json), the tally list, the menus and the
// lasting statistics tracker; the in-game menus of the town; the title of "MainMenu"; the credits
// of "Credits".
class GameManager;
class TutorialManager;
namespace engine {
class Transform;
}

namespace frontend {

/// Gives the tutorial manager what its starts need: the floor of each start among the map's
/// rooms (inactive until a start takes it), the tutorial's message and hints on the UI canvas,
/// and the templates its scripts deal.
void InstallRunStart(TutorialManager& start);
/// The tally list on the UI canvas, which grows in development mode.
void InstallRunTally();
/// The in-game menus' host, which opens the pause menu on the pad's start, the options window
/// and the encyclopedia; made once a scene (the run's and the town's).
void InstallUserMenus();
/// The run's menus: the host above, the options window the top bar opens, and the top bar's
/// button to the pause menu.
void InstallRunMenus(GameManager& run);
/// The town's menus: the host above and the top bar's button to the pause menu, whose quitting
/// saves the town first.
void InstallTownMenus();
/// The encyclopedia's template answers the research look-ups of the catalogue and of the
/// meta-progress store (which counts the research the town offers as it loads).
void InstallAtlasReference();
/// The unlock announcements' manager with its window; after the cards, whose templates it shows.
void InstallUnlockWindows();
/// The title screen on the scene's canvas, its pop-ups, and the story's first mission.
void InstallTitle(engine::Transform& canvas);
/// The scene "Credits": the rolling list on the canvas and the heroes' parade.
void InstallCreditsRoll(engine::Transform& canvas);
/// The play statistics' tracker, made once: it lives on across scenes.
void InstallPlayerStatTracking();

}  // namespace frontend
