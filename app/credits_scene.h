#pragma once
// The scene "Credits": the project's names rolling up the screen over a parade of the heroes,
// and the way back to the title.
namespace app {

inline constexpr const char* kCreditsScene = "Credits";
void RegisterCreditsScene();

}  // namespace app
