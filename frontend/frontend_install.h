#pragma once
// The front end's part of the scene "Game": the run start's floors, hints and templates on the
// scene's tutorial manager (content/config/run_start.json), the tally list and the lasting
// statistics tracker.
class TutorialManager;

namespace frontend {

/// Gives the tutorial manager what its starts need: the floor of each start among the map's
/// rooms (inactive until a start takes it), the tutorial's message and hints on the UI canvas,
/// and the templates its scripts deal.
void InstallRunStart(TutorialManager& start);
/// The tally list on the UI canvas, which grows in development mode.
void InstallRunTally();
/// The play statistics' tracker, made once: it lives on across scenes.
void InstallPlayerStatTracking();

}  // namespace frontend
