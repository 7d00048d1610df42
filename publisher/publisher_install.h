#pragma once
// The publisher services' lasting objects, made as the first scene loads and kept across scenes.
class GameEntry;

namespace publisher {

/// The live application shell, or a new one: the object "GameEntry" with its components in the
/// order they register (resources, web requests, state machines, procedures, manager centre,
/// timed sequences, word filter, windows) and the windows' root beneath it.
GameEntry& InstallShell();

/// The shell, then the game-server login ("RequestManager") and the SDK manager
/// ("VXSDKManager"), which initialises the SDK as it wakes; live ones are kept.
void InstallServices();

}  // namespace publisher
