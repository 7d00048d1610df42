#pragma once
// Hands the frame's primary pointer (the first touch, else the mouse's left button) to the
// colliders under it, in the main camera's world, on the frames it went down or up.
namespace engine {

class InputSystem;

void FeedWorldPointer(const InputSystem& input);

}  // namespace engine
