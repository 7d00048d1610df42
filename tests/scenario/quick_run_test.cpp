// A seeded quick run for Dadod, played by the auto-player through scripted input only: it walks
// the rooms of floor after floor, fights and wins, takes its rewards, opens a chest, opens the
// merchant's stall, answers the events, beats the first level's boss and takes every door, until the run
// ends; this seed's run ends in death, on the death screen, and trying again loads the scene
// "Game" afresh on a new run.
#include "quick_run_scene.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

TEST_F(QuickRunScene, DadodPlaysFloorAfterFloorUntilHeFallsAndTryingAgainStartsANewRun) {
  StartRun(Hero::Dadod, 4);
  const int firstFloor = run->floor;
  ASSERT_TRUE(PlayUntil([&] { return Lost() || InScene("MainMenu"); }, 4000))
      << "stuck on floor " << journal.floors.back() << journal.Recent();
  ASSERT_TRUE(Lost()) << "this seed's run ends in death";

  // Floor after floor, each left by its door, past the first level's boss.
  ASSERT_GE(journal.floors.size(), 4u);
  for (size_t k = 0; k < journal.floors.size(); ++k) EXPECT_EQ(journal.floors[k], firstFloor + int(k));
  EXPECT_EQ(journal.doorsTaken, int(journal.floors.size()) - 1);
  EXPECT_GE(journal.battlesWon, int(journal.floors.size()));
  EXPECT_GE(journal.rewardsTaken, 1);
  EXPECT_GE(journal.chestsOpened, 1);
  EXPECT_GE(journal.merchantsVisited, 1);
  EXPECT_GE(journal.eventsAnswered, 1);

  ASSERT_TRUE(engine.RunUntil([&] { return run->retryButton && run->retryButton->activeInHierarchy(); }, 5)) << "the death screen";
  const engine::Ref<GameManager> fallen(run);
  PressButton(*run->retryRunButton);
  ASSERT_TRUE(engine.RunUntil([&] { return !fallen && GameManager::main && DungeonPlayer::main; }, 20));
  EXPECT_TRUE(InScene(app::kGameScene));
  EXPECT_FALSE(GameManager::main->dead);
  EXPECT_EQ(GameManager::main->floor, firstFloor) << "a new run";
}

}  // namespace
}  // namespace scenario
