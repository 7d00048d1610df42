#pragma once
// What outlives scenes, made by the first scene that needs it: the global state, the language,
// the pad's cursor, the scene loader and the sound manager.

namespace app {

void EnsureLastingServices();

}  // namespace app
