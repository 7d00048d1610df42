#pragma once
// The presentation's lasting objects and the first scene's splash, built in code with their
// look from content: the scene loader with its loading screen, the sound manager with its
// sources, song templates and effect bank.
#include <string>

class SceneLoader;
class SoundManager;

namespace presentation {

/// The live scene loader, or a new one kept across scenes with its loading screen (hidden).
SceneLoader& InstallSceneLoader();

/// The live sound manager, or a new one kept across scenes: its two effect sources, the music
/// parent and template, the effect bank and songs of content/sounds ("effects", "music") and the
/// layered song templates.
SoundManager& InstallSoundManager();

/// The boot splash of the first scene: the logo fades in and out while `firstScene` loads.
void InstallBootSplash(const std::string& firstScene);

}  // namespace presentation
