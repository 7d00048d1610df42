#pragma once
// The presentation's lasting objects and the first scene's splash, built in code with their
// look from content: the scene loader with its loading screen, the sound manager with its
// sources, song templates and effect bank.
#include <string>

class GameManager;
class MapManager;
class SceneLoader;
class SoundManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace presentation {

/// The live scene loader, or a new one kept across scenes with its loading screen (hidden).
SceneLoader& InstallSceneLoader();

/// The live sound manager, or a new one kept across scenes: its two effect sources, the music
/// parent and template, the effect bank and songs of content/sounds ("effects", "music") and the
/// layered song templates.
SoundManager& InstallSoundManager();

/// The boot splash of the first scene: the logo fades in and out while `firstScene` loads.
void InstallBootSplash(const std::string& firstScene);

/// The corridor behind the hero: two segments of 14 units (their pieces wider, so that the
/// strip covers the view wherever it stands), the particles that scroll with it and the dark
/// particles of the Chaos zone. `visuals` holds the hero and the events' figures.
void InstallCorridor(GameManager& run, engine::Transform& visuals, engine::Transform& hero);

/// The scene's sprite-shaped bursts: one particle system per kind (forge, fire, poison, curse,
/// cleanse), each a short burst over the sprite it copies.
void InstallEffectParticles();

/// The room placing of the floor map: the room it places and its marker; after the rooms' templates
/// are read.
void DressMapManager(MapManager& map);

/// Gives a tiled marking's square its way out: the animator whose "fadeOutDelete" fades it and
/// removes it through its animation hooks.
void DressTilerFade(engine::GameObject& square);

/// The rating prompt, hidden, on the interface `canvas`; null (and a log line) when its template
/// cannot be read.
engine::GameObject* InstallStarLevelPanel(engine::Transform& canvas);

}  // namespace presentation
