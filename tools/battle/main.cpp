// The battle tool: opens the battle scene in a window with the hero and enemies named on the
// command line, so a battle can be played before the title screen and the run exist.
//
//   battle [hero] [enemy ...]       e.g.  battle Zuvizuvu Rat "Rat King"
//
// Without arguments: Dadod against a rat and a pickpocket. Enemy names are those of the files
// under content/enemies/.
#include <array>
#include <cstdio>
#include <string_view>

#include "app/battle_harness.h"
#include "app/game_scene.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/user_data_folder.h"

namespace {

constexpr std::array<std::pair<std::string_view, Character::CharacterName>, 5> kHeroes{{
    {"Dadod", Character::CharacterName::Dadod},
    {"Vaduzur", Character::CharacterName::Vaduzur},
    {"Zodo", Character::CharacterName::Zodo},
    {"VE8", Character::CharacterName::VE8},
    {"Zuvizuvu", Character::CharacterName::Zuvizuvu},
}};

bool ReadLineup(int argc, char** argv, BattleLineup& lineup) {
  if (argc < 2) return true;
  const std::string_view hero = argv[1];
  bool known = false;
  for (const auto& [name, value] : kHeroes) {
    if (name == hero) {
      lineup.hero = value;
      known = true;
    }
  }
  if (!known) {
    std::fprintf(stderr, "Unknown hero \"%s\". Heroes: Dadod, Vaduzur, Zodo, VE8, Zuvizuvu.\n", argv[1]);
    return false;
  }
  if (argc > 2) lineup.enemies.assign(argv + 2, argv + argc);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BattleLineup lineup;
  if (!ReadLineup(argc, argv, lineup)) {
    std::fprintf(stderr, "Usage: battle [hero] [enemy ...]\n");
    return 2;
  }
  auto backend = std::make_unique<engine::SdlBackend>();
  if (!backend->ok()) return 1;
  engine::EngineOptions options;
  options.backend = std::move(backend);
  options.contentPath = SATCHEL_CONTENT_DIR;
  options.persistentDataPath = engine::UserDataFolder("SatchelDeep");
  engine::Engine game(std::move(options));
  BattleHarness::lineup = lineup;
  app::RegisterGameScene();
  engine::SceneManager::LoadScene(app::kGameScene);
  game.RunUntilQuit();
  return 0;
}
