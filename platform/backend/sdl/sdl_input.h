#pragma once
// Feeds the input system from SDL: keys and typed text, the mouse, fingers, game controllers
// (through SDL's game controller API) and window focus; and applies the system pointer's
// visibility and lock that the game asks for.
namespace engine {

class SdlBackend;

/// Listens to the backend's events for the running engine's input system.
void AttachSdlInput(SdlBackend& backend);

}  // namespace engine
