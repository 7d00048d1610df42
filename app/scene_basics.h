#pragma once
// What every scene of the game starts from: the main camera, the event system that turns the
// pointer and the pad into interface events, and the services that outlive scenes.
#include "platform/core/math.h"

namespace engine {
class GameObject;
}

namespace app {

/// The tagged main camera at the world's usual distance, pixel-perfect, with the audio
/// listener; the scene adds what its own view needs to the object returned.
engine::GameObject* BuildMainCamera(engine::Color background);

void BuildEventSystem();

/// What outlives scenes, made by the first scene that needs it: the global state, the language,
/// the pad's cursor, the scene loader and the sound manager.
void EnsureLastingServices();

}  // namespace app
