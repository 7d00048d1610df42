// The auto-player's battle turn plays the heroes' own mechanics through scripted input: with the
// starting bag it wins a battle by firing VE8's circuit, by playing Zodo's carvings and clearing
// the board, and by sending out Zuvizuvu's pets to fight beside him.
#include <string>

#include "quick_run_scene.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

struct MechanicBattle {
  const char* name;
  Hero hero;
  const char* enemy;
  /// Circuit firings, carvings played, pets summoned and their own actions, at least.
  int plays;
};

class HeroMechanicBattle : public QuickRunScene, public ::testing::WithParamInterface<MechanicBattle> {};

TEST_P(HeroMechanicBattle, TheAutoPlayerWinsByTheHerosOwnMechanic) {
  const MechanicBattle& battle = GetParam();
  Open({battle.hero, {battle.enemy}});
  journal.floors.push_back(run->floor);
  StartBattle();
  ASSERT_TRUE(BattleStarted());
  ASSERT_TRUE(PlayUntil([&] { return Won() || Lost(); }, 300)) << journal.Recent();
  EXPECT_TRUE(Won()) << journal.Recent();
  EXPECT_GE(mechanicPlays, battle.plays);
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroMechanicBattle,
                         ::testing::Values(MechanicBattle{"VE8FiresTheCircuit", Hero::VE8, "Moss Golem", 2},
                                           MechanicBattle{"ZodoPlaysCarvings", Hero::Zodo, "Moss Golem", 2},
                                           MechanicBattle{"ZuvizuvuSendsOutPets", Hero::Zuvizuvu, "Rat", 1}),
                         [](const ::testing::TestParamInfo<MechanicBattle>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
