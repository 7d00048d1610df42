// Seeded quick runs for each of the five heroes, played by the auto-player through scripted input
// only, each until the hero stands on the run's last boss floor. A run that reaches no decision
// for a while is stuck and fails with the player's latest decisions; a hero who falls on the way
// is not stuck, and the floor he fell on is reported.
#include <iostream>
#include <string>
#include <tuple>

#include "quick_run_scene.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

/// The floor of the quick run's last boss.
constexpr int kLastBossFloor = 9;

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

TEST_P(WholeRun, ReachesTheLastBossFloorWithoutGettingStuck) {
  const auto [heroName, seed] = GetParam();
  StartRun(heroName, seed);
  const auto reachedOrFell = [&] { return Lost() || (GameManager::main && GameManager::main->floor >= kLastBossFloor); };
  ASSERT_TRUE(PlayUntil(reachedOrFell, 6000)) << "stuck on floor " << journal.floors.back() << Phases() << journal.Recent();

  const int floor = journal.floors.back();
  RecordProperty("floor", floor);
  RecordProperty("battlesWon", journal.battlesWon);
  if (Lost()) {
    std::cout << HeroName(heroName) << " (seed " << seed << ") fell on floor " << floor << " after "
              << journal.battlesWon << " battles won" << journal.Recent() << '\n';
    RecordProperty("fell", "yes");
    return;
  }
  EXPECT_EQ(floor, kLastBossFloor);
}

INSTANTIATE_TEST_SUITE_P(FiveHeroes, WholeRun,
                         ::testing::Combine(::testing::Values(Hero::Dadod, Hero::Vaduzur, Hero::Zodo, Hero::VE8, Hero::Zuvizuvu),
                                            ::testing::Range(uint32_t{1}, uint32_t{21})),
                         [](const ::testing::TestParamInfo<WholeRun::ParamType>& info) {
                           return HeroName(std::get<0>(info.param)) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace scenario
