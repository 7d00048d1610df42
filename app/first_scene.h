#pragma once
// The scene the game binary opens with until the boot flow exists: a camera and a plain
// picture drawn with sprites made in code, and the game's name.
namespace app {

inline constexpr const char* kFirstScene = "Boot";
/// Registers the first scene under kFirstScene.
void RegisterFirstScene();

}  // namespace app
