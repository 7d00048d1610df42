// The battle tool: starts a quick run in a window with the hero named on the command line and
// lays a fight of the enemies named in a room beside the hero's: one walk into it plays a single
// battle.
//
//   battle [--software-drawing] [hero] [enemy ...]       e.g.  battle Zuvizuvu Rat "Rat King"
//
// Without arguments: Dadod against a rat and a pickpocket. Enemy names are those of the files
// under content/enemies/. Arguments starting with "--" are the engine's (the drawing path).
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop_window.h"
#include "app/fight_room.h"
#include "app/game_scene.h"
#include "core/singleton.h"
#include "dungeon/dungeon_player.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace {

/// Who fights.
struct BattleLineup {
  Character::CharacterName hero = Character::CharacterName::Dadod;
  /// Enemy template names, left to right.
  std::vector<std::string> enemies{"Rat", "Pickpocket"};
};

constexpr std::array<std::pair<std::string_view, Character::CharacterName>, 5> kHeroes{{
    {"Dadod", Character::CharacterName::Dadod},
    {"Vaduzur", Character::CharacterName::Vaduzur},
    {"Zodo", Character::CharacterName::Zodo},
    {"VE8", Character::CharacterName::VE8},
    {"Zuvizuvu", Character::CharacterName::Zuvizuvu},
}};

bool ReadLineup(const std::vector<std::string>& names, BattleLineup& lineup) {
  if (names.empty()) return true;
  bool known = false;
  for (const auto& [name, value] : kHeroes) {
    if (name == names.front()) {
      lineup.hero = value;
      known = true;
    }
  }
  if (!known) {
    std::fprintf(stderr, "Unknown hero \"%s\". Heroes: Dadod, Vaduzur, Zodo, VE8, Zuvizuvu.\n", names.front().c_str());
    return false;
  }
  if (names.size() > 1) lineup.enemies.assign(names.begin() + 1, names.end());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names, engineOptions;
  for (int i = 1; i < argc; ++i) (std::string_view(argv[i]).starts_with("--") ? engineOptions : names).emplace_back(argv[i]);
  BattleLineup lineup;
  if (!ReadLineup(names, lineup)) {
    std::fprintf(stderr, "Usage: battle [--software-drawing] [hero] [enemy ...]\n");
    return 2;
  }
  auto options = app::DesktopWindowOptions(std::move(engineOptions));
  if (!options) return 1;
  engine::Engine game(std::move(*options));
  // A returning player's new quick run, with the hero named.
  auto* global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  global->character = lineup.hero;
  global->completedTutorial = true;
  app::RegisterGameScene();
  engine::SceneManager::LoadScene(app::kGameScene);
  // The fight is laid beside the hero once the run has started and the floor stands around him.
  const auto floorStands = [] {
    return TutorialManager::main && !TutorialManager::main->isLoading && DungeonPlayer::main &&
           DungeonPlayer::main->FindClosestRoom();
  };
  if (game.RunUntil(floorStands) && !app::LayFightBesideHero(lineup.enemies)) {
    return 1;
  }
  game.RunUntilQuit();
  return 0;
}
