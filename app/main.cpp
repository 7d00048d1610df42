// The game binary: opens the window on the boot splash and runs until the player closes it.
//
//   satchel [--software-drawing | --gpu-drawing] [-debug] [-sdkdemo] [hero]      e.g.  satchel Vaduzur
//
// The splash opens the title screen. A hero named on the command line is a developer's shortcut:
// development mode on, and the splash opens a quick run with that hero instead. "-debug -sdkdemo"
// opens the SDK's test pages instead of the game (in development mode only).
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/credits_scene.h"
#include "app/desktop_window.h"
#include "app/first_scene.h"
#include "app/game_scene.h"
#include "app/overworld_scene.h"
#include "app/sdk_demo_scene.h"
#include "app/title_scene.h"
#include "core/singleton.h"
#include "heroes/character.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/text/text.h"

namespace {

using Name = Character::CharacterName;

/// The hero of the first argument that is no option; Any when there is none, nothing when the
/// name is unknown.
std::optional<Name> HeroFromArguments(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument.starts_with("-")) continue;
    const auto& names = EnumNames<Name>::names;
    for (size_t i = 1; i < names.size(); ++i) {
      if (names[i] == argument) return static_cast<Name>(i);
    }
    std::fprintf(stderr, "Unknown hero \"%s\". Heroes: Dadod, Vaduzur, Zodo, VE8, Zuvizuvu.\n", argument.c_str());
    return std::nullopt;
  }
  return Name::Any;
}

bool Asked(const std::vector<std::string>& arguments, std::string_view option) {
  return std::ranges::any_of(arguments, [option](const std::string& argument) { return engine::Text::ToLower(argument) == option; });
}

constexpr const char* kUsage = "Usage: satchel [--software-drawing | --gpu-drawing] [-debug] [-sdkdemo] [hero]\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::optional<Name> hero = HeroFromArguments(arguments);
  if (!hero) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const bool sdkDemo = Asked(arguments, "-sdkdemo");
  auto options = app::DesktopWindowOptions(arguments);
  if (!options) return 1;
  engine::Engine game(std::move(*options));
  // The global state lasts across scenes; a named hero starts a returning player's quick run.
  auto* global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  if (*hero != Name::Any) {
    global->SetCharacter(*hero);
    global->completedTutorial = true;
    global->developmentMode = true;
  }
  if (sdkDemo) {
    // A developer's tool: never in a player's game.
    if (!global->developmentMode) {
      std::fputs("The SDK test pages open in development mode only: add -debug.\n", stderr);
      std::fputs(kUsage, stderr);
      return 2;
    }
    app::RegisterSdkDemoScene();
    engine::SceneManager::LoadScene(app::kSdkDemoScene);
    game.RunUntilQuit();
    return 0;
  }
  app::RegisterFirstScene(*hero != Name::Any ? app::kGameScene : app::kTitleScene);
  app::RegisterTitleScene();
  app::RegisterGameScene();
  app::RegisterOverworldScene();
  app::RegisterCreditsScene();
  engine::SceneManager::LoadScene(app::kFirstScene);
  game.RunUntilQuit();
  return 0;
}
