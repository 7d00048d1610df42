// Seeded quick runs for Dadod, played by the auto-player through scripted input only. One run
// goes from the intro floor through floors 1 to 9: it walks the rooms of floor after floor,
// fights and wins, takes its rewards, opens a chest, buys at the merchant, answers the events,
// beats every boss and takes every door, and ends at the prize, the win recorded once and the
// title loaded. Another seed's run ends in death, on the death screen, and trying again loads
// the scene "Game" afresh on a new run.
#include <iostream>

#include "quick_run_scene.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

/// Dadod's standard quick runs won, as the lasting progress keeps them.
size_t DadodsWins() {
  const auto& runs = MetaProgressSaveManager::main->runsCompleted;
  return static_cast<size_t>(std::ranges::count_if(runs, [](const auto& won) {
    return won.runType == "Standard" && won.character == Hero::Dadod;
  }));
}

TEST_F(QuickRunScene, DadodPlaysTheWholeRunFromTheIntroFloorToThePrizeAndTheWinIsRecordedOnce) {
  // Two seeds whose runs are won: the second is played only when new loot has turned the first
  // run's luck.
  size_t winsBefore = 0, wins = 0;
  for (const uint32_t seed : {3u, 7u}) {
    StartRun(Hero::Dadod, seed);
    ASSERT_NE(MetaProgressSaveManager::main, nullptr);
    winsBefore = wins = DadodsWins();
    ASSERT_TRUE(PlayUntil([&] {
      if (MetaProgressSaveManager::main) wins = DadodsWins();  // read while the run's scene stands
      return Lost() || InScene("MainMenu");
    }, 6000)) << "seed " << seed << " stuck on floor " << journal.floors.back() << journal.Recent();
    if (!Lost()) break;
    std::cout << "seed " << seed << " fell on floor " << journal.floors.back() << journal.Recent() << '\n';
  }
  ASSERT_FALSE(Lost()) << "fell on floor " << journal.floors.back() << journal.Recent();
  const int firstFloor = journal.floors.front();
  EXPECT_TRUE(InScene("MainMenu")) << "the closing choice leaves for the title";
  EXPECT_TRUE(journal.prizeTaken);
  EXPECT_EQ(wins, winsBefore + 1) << "the win is recorded once";

  // The intro floor, then floors 1 to 9, each left by its door.
  ASSERT_EQ(journal.floors.size(), size_t(10 - firstFloor));
  for (size_t k = 0; k < journal.floors.size(); ++k) EXPECT_EQ(journal.floors[k], firstFloor + int(k));
  EXPECT_EQ(journal.doorsTaken, int(journal.floors.size()) - 1);
  EXPECT_GE(journal.battlesWon, 9 * 2);
  EXPECT_GE(journal.rewardsTaken, 1);
  EXPECT_GE(journal.chestsOpened, 1);
  EXPECT_GE(journal.merchantsVisited, 1);
  EXPECT_GE(journal.itemsBought, 1);
  EXPECT_GE(journal.eventsAnswered, 1);
}

TEST_F(QuickRunScene, DadodPlaysFloorAfterFloorUntilHeFallsAndTryingAgainStartsANewRun) {
  StartRun(Hero::Dadod, 11);
  const int firstFloor = run->floor;
  ASSERT_TRUE(PlayUntil([&] { return Lost() || InScene("MainMenu"); }, 6000))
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
