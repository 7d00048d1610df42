// The town tool: opens the scene "Overworld" of a story slot in a window, as story mode does
// when the player continues a story: the slot's town as its save left it, or a new town.
//
//   town [--software-drawing] [slot]       e.g.  town 2
//
// The slot is 1, 2 or 3 (1 without an argument). Arguments starting with "--" are the engine's.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop_window.h"
#include "app/overworld_scene.h"
#include "core/singleton.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

int main(int argc, char** argv) {
  std::vector<std::string> names, engineOptions;
  for (int i = 1; i < argc; ++i) (std::string_view(argv[i]).starts_with("--") ? engineOptions : names).emplace_back(argv[i]);
  int slot = 1;
  if (!names.empty()) {
    if (names.size() > 1 || (names.front() != "1" && names.front() != "2" && names.front() != "3")) {
      std::fprintf(stderr, "Usage: town [--software-drawing] [slot: 1, 2 or 3]\n");
      return 2;
    }
    slot = std::stoi(names.front());
  }
  auto options = app::DesktopWindowOptions(std::move(engineOptions));
  if (!options) return 1;
  engine::Engine game(std::move(*options));
  auto* global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  global->storyMode = true;
  global->storyModeSlot = slot;
  global->completedTutorial = true;
  app::RegisterOverworldScene();
  engine::SceneManager::LoadScene(app::kOverworldScene);
  game.RunUntilQuit();
  return 0;
}
