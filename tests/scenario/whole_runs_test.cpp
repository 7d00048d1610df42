// Seeded quick runs for each of the five heroes, played by the auto-player through scripted input
// only, each until the hero stands on the run's last boss floor. A run that reaches no decision
// for a while is stuck and fails with the player's latest decisions; a hero who falls on the way
// is not stuck, and the floor he fell on is reported. Each run leaves its outcome in a file, and
// the tally, which runs after them all, requires every hero to reach the last boss floor in at
// least a quarter of his seeds: falling on the way is a roguelike's luck, but a hero who seldom
// gets there cannot win with what the loot offers him. The log of every run holds no warning and
// no error.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/log.h"
#include "quick_run_scene.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

/// The floor of the quick run's last boss.
constexpr int kLastBossFloor = 9;
/// The seeds each hero plays, and how many of them must reach the last boss floor.
constexpr uint32_t kSeeds = 20;
constexpr uint32_t kLeastReached = kSeeds / 4;
/// Where each run leaves its outcome for the tally (the tests' working folder); the test set-up
/// empties it before the runs.
const std::filesystem::path kOutcomes = "whole_run_outcomes";

std::string HeroName(Hero hero) {
  switch (hero) {
    case Hero::Dadod: return "Dadod";
    case Hero::Vaduzur: return "Vaduzur";
    case Hero::Zodo: return "Zodo";
    case Hero::VE8: return "VE8";
    case Hero::Zuvizuvu: return "Zuvizuvu";
    case Hero::Any: break;
  }
  return "Any";
}

class WholeRun : public QuickRunScene, public ::testing::WithParamInterface<std::tuple<Hero, uint32_t>> {
 protected:
  /// Where a stuck run stands: the battle's and the bag's phase, and the hero's points.
  [[nodiscard]] std::string Phases() const {
    if (!GameManager::main || !GameFlowManager::main || !Player::main) return " (the run is gone)";
    return " in battle phase " + std::to_string(static_cast<int>(GameFlowManager::main->battlePhase)) + ", bag phase " +
           std::to_string(static_cast<int>(GameManager::main->inventoryPhase)) + ", " + std::to_string(Player::main->AP) +
           " action points" + Enemies();
  }
  /// The enemies standing, by name.
  [[nodiscard]] static std::string Enemies() {
    std::string standing;
    for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
      if (!enemy->dead) standing += (standing.empty() ? ", against " : ", ") + enemy->gameObject().name;
    }
    return standing;
  }
};

/// The file of one hero's run with one seed.
std::filesystem::path OutcomeFile(const std::string& hero, uint32_t seed) {
  return kOutcomes / (hero + "_seed" + std::to_string(seed));
}

TEST_P(WholeRun, ReachesTheLastBossFloorWithoutGettingStuck) {
  const auto [heroName, seed] = GetParam();
  engine::LogCapture logged;
  StartRun(heroName, seed);
  const auto reachedOrFell = [&] { return Lost() || (GameManager::main && GameManager::main->floor >= kLastBossFloor); };
  ASSERT_TRUE(PlayUntil(reachedOrFell, 6000)) << "stuck on floor " << journal.floors.back() << Phases() << journal.Recent();

  // A warning or an error in the log of an ordinary run is a fault of the game. The player's own
  // waits that run out (an action that offers nothing more, a use the turn refuses) are the test
  // loop's lines, not the game's.
  std::string faults;
  for (const auto& [type, line] : logged.lines()) {
    if (type == engine::LogType::Info || line.starts_with("RunUntil: ")) continue;
    faults += (type == engine::LogType::Error ? "error: " : "warning: ") + line + '\n';
  }
  EXPECT_EQ(faults, "") << "the run's log holds warnings or errors";
  const int floor = journal.floors.back();
  std::filesystem::create_directories(kOutcomes);
  std::ofstream(OutcomeFile(HeroName(heroName), seed)) << floor << ' ' << (Lost() ? "fell" : "reached") << '\n';
  if (Lost()) {
    std::cout << HeroName(heroName) << " (seed " << seed << ") fell on floor " << floor << " after "
              << journal.battlesWon << " battles won" << journal.Recent() << '\n';
    return;
  }
  EXPECT_EQ(floor, kLastBossFloor);
}

/// Over the heroes whose runs all left their outcome (a run of some seeds only judges none):
/// each reaches the last boss floor in at least a quarter of his seeds.
TEST(WholeRunsTally, EachHeroReachesTheLastBossFloorInAQuarterOfHisSeedsAtLeast) {
  int heroesJudged = 0;
  for (const Hero hero : {Hero::Dadod, Hero::Vaduzur, Hero::Zodo, Hero::VE8, Hero::Zuvizuvu}) {
    std::map<int, int> endedOn;  // floor → runs
    uint32_t played = 0, reached = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      std::ifstream file(OutcomeFile(HeroName(hero), seed));
      int floor = 0;
      std::string outcome;
      if (!(file >> floor >> outcome)) continue;
      ++played;
      if (outcome == "reached") ++reached;
      else ++endedOn[floor];
    }
    if (played < kSeeds) continue;
    ++heroesJudged;
    std::string falls;
    for (const auto& [floor, runs] : endedOn) falls += " " + std::to_string(runs) + " on floor " + std::to_string(floor) + ";";
    if (falls.empty()) falls = " none";
    std::cout << HeroName(hero) << ": " << reached << " of " << kSeeds << " reach the last boss floor; fell:" << falls << '\n';
    EXPECT_GE(reached, kLeastReached) << HeroName(hero) << " reaches the last boss floor in " << reached << " of " << kSeeds
                                   << " seeds; fell:" << falls;
  }
  if (heroesJudged == 0) GTEST_SKIP() << "no hero played all his seeds";
}

INSTANTIATE_TEST_SUITE_P(FiveHeroes, WholeRun,
                         ::testing::Combine(::testing::Values(Hero::Dadod, Hero::Vaduzur, Hero::Zodo, Hero::VE8, Hero::Zuvizuvu),
                                            ::testing::Range(uint32_t{1}, kSeeds + 1)),
                         [](const ::testing::TestParamInfo<WholeRun::ParamType>& info) {
                           return HeroName(std::get<0>(info.param)) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace scenario
