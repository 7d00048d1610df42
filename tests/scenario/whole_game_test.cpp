// The whole game, played from the title as the binary opens it, by scripted input only. For each
// of the five heroes a new player logs in, starts a seeded quick run through the hero and mode
// selection, packs the bag and plays the run to its end, and is back on the title, the account's
// progress file holding what the run found.
#include <string>
#include <tuple>
#include <vector>

#include "platform/savestore/save_store.h"
#include "whole_game_scene.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

std::string HeroName(Hero hero) { return std::string(EnumNames<Hero>::names[static_cast<size_t>(hero)]); }

class WholeGameQuickRun : public WholeGameScene, public ::testing::WithParamInterface<std::tuple<Hero, uint32_t>> {};

TEST_P(WholeGameQuickRun, ANewPlayerPlaysAQuickRunFromTheTitleToItsEndAndIsBackOnTheTitle) {
  const auto [chosen, seed] = GetParam();
  engine::Random::InitState(seed);
  OpenTitle();
  LogIn();
  StartQuickRun(chosen, 1);
  BeginPlaying();
  EXPECT_EQ(Player::main->chosenCharacter->characterName, chosen);
  EXPECT_EQ(Singleton::Instance->costumeNumber, 1);
  EXPECT_FALSE(Singleton::Instance->storyMode);

  ASSERT_TRUE(PlayUntil([&] { return Lost() || InScene(app::kTitleScene); }, 6000))
      << "stuck on floor " << journal.floors.back() << journal.Recent();
  EXPECT_GE(journal.floors.size(), 2u) << "the run went past its first floor";
  EXPECT_GE(journal.battlesWon, 1);
  ASSERT_TRUE(LeaveTheEndedRun("QuitToMenuButton", app::kTitleScene)) << "back to the title";
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Entries")) << "still logged in: the entry buttons";
  EXPECT_TRUE(Shown("StartGameQuickly"));
  const auto discovered = engine::SaveStore::Load("itemsDiscovered", std::vector<std::string>{},
                                                  engine::SaveSettings("knwMeta" + Account() + ".sav"));
  EXPECT_GE(discovered.size(), 3u) << "the account's progress keeps the items the run found";
}

INSTANTIATE_TEST_SUITE_P(FiveHeroes, WholeGameQuickRun,
                         ::testing::Combine(::testing::Values(Hero::Dadod, Hero::Vaduzur, Hero::Zodo, Hero::VE8, Hero::Zuvizuvu),
                                            ::testing::Values(uint32_t{1})),
                         [](const ::testing::TestParamInfo<WholeGameQuickRun::ParamType>& info) {
                           return HeroName(std::get<0>(info.param)) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace scenario
