// The scene "Game" walks the run through the levels: a new run stands in the Crypt under its
// song and colour, on its fixed first floor, and the development key L moves it floor by floor through the level
// transition, past the boss into the next zone, saving the run on the way.
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "frontend/tutorial_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/savestore/save_store.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

using engine::KeyCode;
using Floor = DungeonLevel::Floor;
using Zone = DungeonLevel::Zone;

class LevelTransition : public BattleScene {
 protected:
  /// The development key L, then the whole transition.
  void NextFloor() {
    input.PressKey(KeyCode::L);
    engine.RunFrames(1);
    input.ReleaseKey(KeyCode::L);
    engine.RunFrames(1);
    ASSERT_TRUE(run->levelTransition->activeSelf()) << "the title shows at once";
    titles.push_back(run->levelName->text() + " / " + run->levelPart->text());
    engine.RunSeconds(3.5f);  // the title fades out half a second after the map returns
  }

  std::vector<std::string> titles;
};

TEST_F(LevelTransition, TheDevelopmentKeyWalksTheRunThroughTheCryptIntoTheNextZone) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  LangaugeManager::main->ChooseLanague(0);
  ASSERT_NE(run->dungeonLevel, nullptr);
  EXPECT_EQ(run->dungeonLevel->areaName, "The Crypt");
  EXPECT_EQ(run->backgroundColorSquareRenderer->color, run->dungeonLevel->backgroundColor);
  ASSERT_NE(DungeonSpawner::main, nullptr);
  EXPECT_EQ(DungeonSpawner::main->dungeonLevels.size(), 7u);
  EXPECT_EQ(run->GetNextLevelName(0), "The Crypt") << "the first floor's doors lead on in the Crypt";

  Singleton::Instance->developmentMode = true;
  Singleton::Instance->isTestingMode = true;
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  ASSERT_EQ(run->dungeonLevel->currentFloor, Floor::intro);
  NextFloor();
  ASSERT_EQ(run->dungeonLevel->currentFloor, Floor::first) << "the fixed floor's door leads into the Crypt";
  const int floorsBefore = run->floor;
  NextFloor();
  EXPECT_EQ(run->dungeonLevel->currentFloor, Floor::second);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open);
  EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::map) << "the map is shown after the transition";
  EXPECT_FALSE(run->levelTransition->activeSelf()) << "the title faded out";
  const engine::SaveSettings runFile(Singleton::QuickRunSaveFileName(Singleton::Instance->saveNumber));
  EXPECT_TRUE(engine::SaveStore::FileExists(runFile)) << "the run was saved";

  NextFloor();
  EXPECT_EQ(run->dungeonLevel->currentFloor, Floor::boss);
  EXPECT_EQ(run->GetNextLevelName(1), "Enchanted Swamp") << "the boss floor's second door";
  DungeonSpawner::main->SetDungeonPropertyString(DungeonSpawner::DungeonProperty::Type::chosenBoss, "Rat King");

  NextFloor();
  EXPECT_EQ(run->dungeonLevel->zone, Zone::deepCave);
  EXPECT_EQ(run->dungeonLevel->currentFloor, Floor::first);
  EXPECT_EQ(run->zoneNumber, 1);
  EXPECT_EQ(run->floor, floorsBefore + 3);
  // The Crypt's boss was forgotten with its level; the new floor chose Deep Cave's.
  const std::string boss = DungeonSpawner::main->GetDungeonPropertyString(DungeonSpawner::DungeonProperty::Type::chosenBoss);
  EXPECT_NE(boss, "Rat King");
  EXPECT_TRUE(std::ranges::any_of(run->dungeonLevel->enemyEncounters, [&](const auto& group) {
    return group->floor == Floor::boss && !group->enemiesInGroup.empty() && group->enemiesInGroup.front()->name == boss;
  })) << boss;
  EXPECT_EQ(run->backgroundColorSquareRenderer->color, run->dungeonLevel->backgroundColor);
  EXPECT_EQ(heard.Songs("level_deep_cave"), 1);
  EXPECT_EQ(titles, (std::vector<std::string>{"The Crypt / Floor 1 of 3", "The Crypt / Floor 2 of 3",
                                              "The Crypt / Boss floor (3 of 3)", "Deep Cave / Floor 1 of 3"}));
}

}  // namespace
}  // namespace scenario
