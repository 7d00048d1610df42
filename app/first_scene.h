#pragma once
// The scene the game binary opens with: the boot splash, over which the scene loader opens the
// next scene, and the objects that live across every scene.
#include <string>

namespace app {

inline constexpr const char* kFirstScene = "Boot";
inline constexpr const char* kTitleScene = "MainMenu";
/// Registers the first scene under kFirstScene; its splash opens `nextScene` (the title, or for a
/// developer's start the run).
void RegisterFirstScene(const std::string& nextScene = kTitleScene);

}  // namespace app
