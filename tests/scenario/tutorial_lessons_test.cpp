// A hero's tutorial played from the title to its last lesson by the auto-player, as a new player
// plays it: each lesson of the hero's floor comes once, in its order (Zodo's third battle is
// his fourth step: no lesson enters the third), and none of its fights fells him.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/langauge_manager.h"
#include "whole_game_scene.h"

namespace scenario {
namespace {

using Sequence = TutorialManager::TutorialSequence;

/// Notes every step the tutorial passes through, frame by frame, across the run's scenes.
class TutorialSteps : public engine::Cloneable<TutorialSteps> {
 public:
  std::vector<Sequence> seen;
  void Update() override {
    if (!TutorialManager::main) return;
    const Sequence at = TutorialManager::main->tutorialSequence;
    if (seen.empty() || seen.back() != at) seen.push_back(at);
  }
};

struct TutorialLessons {
  Character::CharacterName hero;
  std::vector<Sequence> lessons;  // in the order the floor teaches them
};

class TutorialPlayedThrough : public WholeGameScene, public ::testing::WithParamInterface<TutorialLessons> {};

TEST_P(TutorialPlayedThrough, EachLessonComesInItsOrderToTheLast) {
  const TutorialLessons& row = GetParam();
  engine::Random::InitState(1);
  OpenTitle();
  LogIn();
  StartQuickRun(row.hero, 0, "Tutorial");
  BeginPlaying();
  engine::GameObject* notes = engine::GameObject::Create("TutorialSteps");
  engine::DontDestroyOnLoad(notes);
  const std::vector<Sequence>& seen = notes->AddComponent<TutorialSteps>()->seen;
  const auto taught = [&] { return !seen.empty() && seen.back() == row.lessons.back(); };
  ASSERT_TRUE(PlayUntil([&] { return taught() || Lost() || !InScene(app::kGameScene); }, 4000)) << journal.Recent();
  EXPECT_FALSE(Lost()) << "the tutorial's fights are for learning";
  ASSERT_TRUE(taught()) << "the last lesson" << journal.Recent();
  std::vector<Sequence> lessons;
  std::ranges::copy_if(seen, std::back_inserter(lessons), [&](Sequence step) { return std::ranges::count(row.lessons, step) > 0; });
  EXPECT_EQ(lessons, row.lessons) << "each lesson once, in its order";
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, TutorialPlayedThrough,
    ::testing::Values(TutorialLessons{Character::CharacterName::Zodo,
                                      {Sequence::vuziBattle1, Sequence::vuziBattle2, Sequence::vuziBattle4,
                                       Sequence::vuziChest, Sequence::vuziChestOpen}}),
    [](const ::testing::TestParamInfo<TutorialLessons>& info) {
      return std::string(EnumNames<Character::CharacterName>::names[static_cast<size_t>(info.param.hero)]);
    });

}  // namespace
}  // namespace scenario
