// The global state object: hero numbers, the lowest free save number, story-mode levels, the
// town save cache across scene loads and the debug switch from the command line.
#include <gtest/gtest.h>

#include "core/singleton.h"
#include "core/tip_on_click.h"
#include "platform/core/application.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"
#include "publisher/sdk_runtime_data.h"
#include "run/missions.h"

namespace {

using Name = Character::CharacterName;

// Needs a running engine, so each test creates that first.
Singleton* MakeSingleton() { return engine::GameObject::Create("Singleton")->AddComponent<Singleton>(); }

struct HeroCase {
  Name name;
  int number;
};

class HeroNumbers : public testing::TestWithParam<HeroCase> {};

// The character is set to Any between the two directions, so the second check can pass only if the
// number really restores the hero.
TEST_P(HeroNumbers, FollowTheFixedHeroOrderBothWays) {
  engine::HeadlessEngine engine;
  Singleton* state = MakeSingleton();
  state->SetCharacter(GetParam().name);
  EXPECT_EQ(state->characterNumber, GetParam().number);
  state->character = Name::Any;
  state->SetCharacterFromNumber();
  EXPECT_EQ(state->character, GetParam().name);
}

// Saves hold these numbers, so changing the order would make an existing save name a different
// hero.
INSTANTIATE_TEST_SUITE_P(Order, HeroNumbers,
                         testing::Values(HeroCase{Name::Dadod, 0}, HeroCase{Name::Zodo, 1}, HeroCase{Name::VE8, 2},
                                         HeroCase{Name::Vaduzur, 3}, HeroCase{Name::Zuvizuvu, 4}));

// Any has no number of its own, so the 2 from VE8 remains through both setters. A number outside 0
// to 4, such as 7, falls back to Dadod, and the number itself is corrected to 0 along with the
// character.
TEST(Singleton, AnyKeepsTheNumberAndAnUnknownNumberBecomesDadod) {
  engine::HeadlessEngine engine;
  Singleton* state = MakeSingleton();
  state->SetCharacter(Name::VE8);
  state->SetCharacter(Name::Any);
  EXPECT_EQ(state->character, Name::Any);
  EXPECT_EQ(state->characterNumber, 2);
  state->SetNumberFromCharacter(Name::Any);
  EXPECT_EQ(state->characterNumber, 2);
  state->characterNumber = 7;  // from an old save
  state->SetCharacterFromNumber();
  EXPECT_EQ(state->characterNumber, 0);
  EXPECT_EQ(state->character, Name::Dadod);
}

// With 0, 1 and 3 taken the answer is 2, the first gap, and not 3 (the count of files) or 4 (one
// past the highest). With no files it is 0. The user id is part of the file name, so each user has
// a separate numbering.
TEST(Singleton, TheLowestFreeSaveNumberSkipsEveryTakenOne) {
  engine::HeadlessEngine engine;
  SDKRuntimeData::id = "4471";
  Singleton* state = MakeSingleton();
  EXPECT_EQ(state->GetLowestSave(), 0);
  for (int taken : {0, 1, 3}) {
    engine::File::WriteAllText(engine::Application::persistentDataPath() / Singleton::QuickRunSaveFileName(taken), "{}");
  }
  EXPECT_EQ(Singleton::QuickRunSaveFileName(3), "knwRun4471_3.sav");
  EXPECT_EQ(state->GetLowestSave(), 2);
  // The id is static and would otherwise carry over into the file names of later tests.
  SDKRuntimeData::id.clear();
}

TEST(Singleton, StoryModeLevelsNeedStoryModeAndAMissionWithLevels) {
  engine::HeadlessEngine engine;
  Singleton* state = MakeSingleton();
  auto mission = std::make_shared<Missions>();
  state->mission = mission;
  state->storyMode = true;
  EXPECT_FALSE(state->IsStoryModeLevels());
  // A null level is enough here, because the check depends on the list not being empty and does
  // not look into its entries.
  mission->dungeonLevels.push_back(nullptr);
  EXPECT_TRUE(state->IsStoryModeLevels());
  state->storyMode = false;
  EXPECT_FALSE(state->IsStoryModeLevels());
}

// The state object survives both loads. The cached town save must outlast the move into "Game" and
// is dropped on reaching "MainMenu". Instance is asserted before `state` is used again, since the
// pointer would dangle had the load destroyed the object.
TEST(Singleton, TheTownSaveCacheIsPurgedOnlyByTheTitleScreen) {
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  engine::SceneManager::RegisterScene("Game", [] {});
  engine::HeadlessEngine engine;
  Singleton* state = MakeSingleton();
  state->townSaveBackup = std::vector<std::uint8_t>{1, 2, 3};
  engine::SceneManager::LoadScene("Game");
  ASSERT_EQ(Singleton::Instance, state);
  EXPECT_TRUE(state->townSaveBackup);
  engine::SceneManager::LoadScene("MainMenu");
  EXPECT_FALSE(state->townSaveBackup);
}

// Here the whole second object goes, not just its component, and Instance keeps pointing to the
// first. The Ref shows the removal after one frame.
TEST(Singleton, ASecondObjectRemovesItself) {
  engine::HeadlessEngine engine;
  Singleton* first = MakeSingleton();
  engine::Ref<engine::GameObject> second = &MakeSingleton()->gameObject();
  engine.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Singleton::Instance, first);
}

// The arguments have to be in the options when the engine is constructed, because the state object
// reads them as it is created; no frame is run before the check.
TEST(Singleton, TheDebugArgumentTurnsOnDevelopmentMode) {
  engine::EngineOptions options;
  options.commandLineArgs = {"-DEBUG"};
  engine::Engine engine(std::move(options));
  EXPECT_TRUE(MakeSingleton()->developmentMode);
}

}  // namespace

namespace {

// The hint switches its own object off as soon as the component is added outside the tutorial run.
// That happens once, so each round makes a new hint after setting doTutorial.
TEST(Singleton, TutorialHintsExistOnlyInTheTutorialRun) {
  engine::HeadlessEngine engine;
  Singleton* state = MakeSingleton();
  for (bool tutorial : {false, true}) {
    state->doTutorial = tutorial;
    engine::GameObject* hint = engine::GameObject::Create("Hint");
    hint->AddComponent<TipOnClick>();
    EXPECT_EQ(hint->activeSelf(), tutorial);
  }
}

}  // namespace
