// The start of every run: the start flags left by the title, the town or a saved slot, with the
// run's properties, choose one of the six ways to begin, and each way makes its calls into the
// scene in its fixed order.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/testing/headless_engine.h"
#include "run/missions.h"
#include "tests/frontend/recording_run_start.h"

namespace {

using frontend_test::RecordingRunStart;
using Hero = Character::CharacterName;
using PlayType = TutorialManager::PlayType;
using Sequence = TutorialManager::TutorialSequence;
using Property = RunStartCalls::Property;
using Marker = RunStartCalls::Marker;
using Calls = std::vector<std::string>;

/// What the title, the town or a slot left for the run, and what the run's mode holds.
struct StartFlags {
  // The cases name their fields with designated initializers, which C++ accepts only in
  // declaration order, so a field moved here has to move in the cases too. The name also becomes
  // the test's name once its spaces and punctuation are dropped.
  const char* name;
  Hero hero = Hero::Dadod;
  bool doTutorial = false;
  bool loadSave = false;
  bool completedTutorial = false;
  bool storyMode = false;
  /// The story mission walks dungeon levels of its own.
  bool missionLevels = false;
  std::vector<Property> properties{};
  std::vector<Marker> markers{};
  /// The play type the scene was made with, for a scene opened without flags.
  PlayType authored = PlayType::release;
};

// One row of the table: the flags going in, then the play type, tutorial step and exact call list
// expected once the start has finished.
struct StartCase {
  StartFlags flags;
  PlayType playType;
  Sequence sequence;
  Calls calls;
};

// The calls shared by starts that lay out a playable floor. The tutorials and the directly opened
// scene do not use it, since they skip some of these calls or make them in another order.
const Calls kCommonEnding{"MoveAllItems", "SpawnObjects", "ChoseCharacter", "SetBagSize", "SpawnVuzi"};

// Takes the first list by value, so the shared constants passed in stay as they are and can be
// reused in other cases.
Calls Then(Calls first, const Calls& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// Objects in one source file are initialised from top to bottom, so this list and kCommonEnding
// must stay above the lists and cases built from them. Placed lower, they would still be empty
// when copied.
const Calls kNewRun{"AssignRunTypeFromSingleton", "StartNewRun"};
// Thirteen calls: two from kNewRun, five that lay out the floor, five from kCommonEnding, and
// SetLevelFromBeginning, which comes last.
const Calls kQuickRun = Then(Then(kNewRun, {"ResetLastRun", "SetCurrentFloor(intro)", "ConsiderSpecialRooms", "PopulateMap",
                                            "SpawnPlayer"}),
                             Then(kCommonEnding, {"SetLevelFromBeginning"}));
// Shared by the VE8 and Zodo tutorials, which differ in play type and tutorial step but make the
// same eight calls. Neither populates a map nor spawns objects.
const Calls kHeroTutorial = Then(kNewRun, {"ResetLastRun", "SetCurrentFloor(intro)", "ChooseAllRoomSprites", "ChoseCharacter",
                                           "SetBagSize", "SpawnVuzi"});

// Neighbouring rows often differ in one flag, to show which one decides. A saved run is loaded
// even when the tutorial property is set. That property brings Dadod to his tutorial although
// completedTutorial is true, while Vaduzur and Zuvizuvu get the quick run even with doTutorial
// set. In story mode the unlockedBramble marker leads to the intro floor, but a mission with
// levels of its own, or a missing marker, leads to the first floor and SpawnChambers.
const StartCase kCases[] = {
    {{.name = "a returning player's quick run", .hero = Hero::Vaduzur, .completedTutorial = true}, PlayType::release, Sequence::trulyDone, kQuickRun},
    {{.name = "a story run on the fixed first floor", .completedTutorial = true, .storyMode = true, .markers = {Marker::unlockedBramble}},
     PlayType::release,
     Sequence::trulyDone,
     Then(Then(kNewRun, {"ResetLastRun", "SetCurrentFloor(intro)", "SetFloorNumber(0)", "ConsiderSpecialRooms", "PopulateMap",
                         "SpawnPlayer"}),
          kCommonEnding)},
    {{.name = "a story mission with levels of its own", .completedTutorial = true, .storyMode = true, .missionLevels = true,
      .markers = {Marker::unlockedBramble}},
     PlayType::release,
     Sequence::trulyDone,
     Then(Then(kNewRun, {"ResetLastRun", "SetFirstLevel", "SetFloorNumber(1)", "SetCurrentFloor(first)", "SpawnChambers"}),
          kCommonEnding)},
    {{.name = "a story run before the first zone is open", .hero = Hero::Zuvizuvu, .completedTutorial = true, .storyMode = true},
     PlayType::release,
     Sequence::trulyDone,
     Then(Then(kNewRun, {"ResetLastRun", "SetFirstLevel", "SetFloorNumber(1)", "SetCurrentFloor(first)", "SpawnChambers"}),
          kCommonEnding)},
    {{.name = "a saved run continued", .hero = Hero::VE8, .loadSave = true}, PlayType::loadGame, Sequence::trulyDone,
     Then(kNewRun, {"ShowFadeOut", "LoadSave(7)"})},
    {{.name = "a saved tutorial run continued", .hero = Hero::VE8, .loadSave = true, .properties = {Property::doTutorial}},
     PlayType::loadGame,
     Sequence::trulyDone,
     Then(kNewRun, {"ShowFadeOut", "LoadSave(7)"})},
    {{.name = "Dadod's tutorial outside story mode", .doTutorial = true},
     PlayType::tutorial,
     Sequence::openingMessage,
     Then(kNewRun, {"ResetLastRun", "ShowMap", "SetCurrentFloor(intro)", "ChooseAllRoomSprites", "SetAllEncounters",
                    "ChoseCharacter", "SetBagSize", "SpawnVuzi"})},
    {{.name = "Dadod's tutorial opening a story slot", .doTutorial = true, .storyMode = true},
     PlayType::tutorial,
     Sequence::moveToChest,  // no opening message shows: the player walks to the chest at once
     Then(kNewRun, {"ResetLastRun", "MoveInventoryUpTop", "CreateNPC(doTutorial)", "PlaySongOnce(story_mode_intro)",
                    "SetCurrentFloor(intro)", "ChooseAllRoomSprites", "SetAllEncounters", "ChoseCharacter", "SetBagSize",
                    "SpawnVuzi"})},
    {{.name = "Dadod's tutorial in a story slot that found the backpack", .doTutorial = true, .storyMode = true,
      .markers = {Marker::backpackCollected}},
     PlayType::tutorial,
     Sequence::moveToChest,
     Then(kNewRun, {"ResetLastRun", "ShowMap", "SetCurrentFloor(intro)", "ChooseAllRoomSprites", "SetAllEncounters",
                    "ChoseCharacter", "SetBagSize", "SpawnVuzi"})},
    {{.name = "VE8's tutorial", .hero = Hero::VE8, .doTutorial = true}, PlayType::ve8Tutorial, Sequence::ve8start, kHeroTutorial},
    {{.name = "Zodo with the tutorial mode", .hero = Hero::Zodo, .doTutorial = true, .properties = {Property::doTutorial}},
     PlayType::vuzitorial,
     Sequence::vuziStart,
     kHeroTutorial},
    {{.name = "Vaduzur with the tutorial mode", .hero = Hero::Vaduzur, .doTutorial = true, .properties = {Property::doTutorial}},
     PlayType::release,
     Sequence::trulyDone,
     kQuickRun},
    {{.name = "Zuvizuvu with the tutorial mode", .hero = Hero::Zuvizuvu, .doTutorial = true, .properties = {Property::doTutorial}},
     PlayType::release,
     Sequence::trulyDone,
     kQuickRun},
    {{.name = "a tutorial mode chosen for Dadod on a returning player's start", .completedTutorial = true,
      .properties = {Property::doTutorial}},
     PlayType::tutorial,
     Sequence::openingMessage,
     Then(kNewRun, {"ResetLastRun", "ShowMap", "SetCurrentFloor(intro)", "ChooseAllRoomSprites", "SetAllEncounters",
                    "ChoseCharacter", "SetBagSize", "SpawnVuzi"})},
    {{.name = "a scene opened directly for testing", .authored = PlayType::testing},
     PlayType::testing,
     Sequence::trulyDone,
     Then(kNewRun, {"ResetLastRun", "SetCurrentFloor(intro)", "ConsiderSpecialRooms", "ChooseAllRoomSprites", "PopulateMap",
                    "ChoseCharacter", "SetBagSize", "SpawnObjects", "SpawnVuzi", "SetLevelFromBeginning"})},
};

// Holds a scene with just enough in it for a start. The constructor builds the objects, a test
// then calls Begin with its flags, and Started runs the frames in which the sequence happens.
// Anything a test changes on the recorder or the manager has to be set before Started.
class RunStart : public testing::TestWithParam<StartCase> {
 protected:
  RunStart() : engine(engine::source_tree::Content()) {
    global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    start = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    recording = std::make_shared<RecordingRunStart>();
    // The recorder is put in place before any frame is run, so the list holds the sequence from
    // its first call.
    start->calls = recording;
    // Each start's own objects, switched off until a start takes them.
    for (auto* floor : {&start->tutorialRooms, &start->tutorialEvent, &start->ve8TutorialRooms, &start->vuziTutorialRooms,
                        &start->testingRooms, &start->testingItems, &start->veroridRooms}) {
      *floor = engine::GameObject::Create("start's object");
      (*floor)->SetActive(false);
    }
    // The opening event holds the opening message.
    engine::GameObject::Create("OpeningMessage", &start->tutorialEvent->transform());
    // Both fields point at the same object, so a test that finds tutorialEvent inactive has
    // checked the start event too.
    start->tutorialStartEventMaster = start->tutorialEvent;
    start->ve8CorePrefab = engine::Templates::Create("Ember Core");
  }

  // Writes the flags into the singleton and the recorder without running a frame, so the start
  // sees all of them at once. It leaves the recorder's specialRooms alone, which lets a test set
  // that before calling Begin.
  void Begin(const StartFlags& flags) {
    global->character = flags.hero;
    global->doTutorial = flags.doTutorial;
    global->loadSave = flags.loadSave;
    global->completedTutorial = flags.completedTutorial;
    global->storyMode = flags.storyMode;
    // The number is what the load cases look for: 7 here has to come out as LoadSave(7) in the
    // recorded calls.
    global->saveNumber = 7;
    // One level is enough to make the mission's list of levels non-empty. Without the flag this
    // fixture gives the singleton no mission.
    if (flags.missionLevels) {
      global->mission = std::make_shared<Missions>();
      global->mission->dungeonLevels.push_back(std::make_shared<DungeonLevel>());
    }
    recording->properties = {flags.properties.begin(), flags.properties.end()};
    recording->markers = {flags.markers.begin(), flags.markers.end()};
    start->playType = flags.authored;
    // A loose item the scene held before the run.
    leftover = engine::GameObject::Create("Rusty Cleaver");
    leftover->AddComponent<Item2>();
  }

  // Returns whether the start finished within the limit. The frame count is part of the condition
  // because isLoading being false in the first frames does not yet show that the sequence has run.
  bool Started() {
    return engine.RunUntil([&] { return !start->isLoading && engine::Time::frameCount() > 2; }, 5);
  }

  // Members are destroyed in reverse order, so the engine, declared first, outlives the references
  // to objects that live in it.
  engine::HeadlessEngine engine;
  Singleton* global = nullptr;
  TutorialManager* start = nullptr;
  std::shared_ptr<RecordingRunStart> recording;
  engine::Ref<engine::GameObject> leftover;
};

// The lists are compared whole, so a missing, extra or swapped call fails the case just as a wrong
// one does.
TEST_P(RunStart, TakesItsWayAndMakesItsCallsInOrder) {
  const StartCase& c = GetParam();
  Begin(c.flags);
  ASSERT_TRUE(Started());
  EXPECT_EQ(start->playType, c.playType);
  EXPECT_EQ(start->tutorialSequence, c.sequence);
  EXPECT_EQ(recording->calls, c.calls);
}

// GoogleTest wants unique names made of letters, digits and underscores, so "a saved run
// continued" becomes "asavedruncontinued". Two case names that differ only in punctuation or
// spaces would clash.
INSTANTIATE_TEST_SUITE_P(EachStart, RunStart, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.flags.name)) {
    // std::isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
});

// These tests look at the scene's objects instead of the call list. They use TEST_F and have no
// parameter, so GetParam must not be called in them.
class RunStartObjects : public RunStart {};

TEST_F(RunStartObjects, AQuickRunClearsTheScenesItemsButKeepsTheNewRunsStarterItems) {
  Begin({.name = "quick", .completedTutorial = true});
  ASSERT_TRUE(Started());
  engine.RunFrames(1);
  // A Ref tests false once its object is destroyed, so these checks tell destroyed objects from
  // ones that are merely switched off.
  EXPECT_FALSE(leftover) << "an item the scene held before the run";
  EXPECT_TRUE(recording->starterItem) << "a starter item the new run made";
  // The fixture created this object inactive, so finding it active shows that the start switched
  // it on.
  EXPECT_TRUE(start->veroridRooms->activeSelf()) << "the fixed first floor";
  EXPECT_FALSE(start->tutorialRooms);
  EXPECT_FALSE(start->testingRooms);
}

TEST_F(RunStartObjects, AHandMadeFloorLeavesTheFixedFirstFloorOff) {
  // Answers yes to ConsiderSpecialRooms. It is the only difference from the quick run above, so
  // the fixed floor staying inactive follows from this answer.
  recording->specialRooms = true;
  Begin({.name = "quick", .completedTutorial = true});
  ASSERT_TRUE(Started());
  EXPECT_FALSE(start->veroridRooms->activeSelf());
}

TEST_F(RunStartObjects, TheStorySlotsFirstTutorialShowsTheOpeningSceneAndNeverTheOpeningEvent) {
  // The name matters: a copy of the template is called "IntroCinematic(Clone)", and the test finds
  // it by that name.
  start->introCinematic = engine::Templates::Create("IntroCinematic");
  Begin({.name = "story", .doTutorial = true, .storyMode = true});
  ASSERT_TRUE(Started());
  engine.RunFrames(1);
  EXPECT_NE(engine::GameObject::Find("IntroCinematic(Clone)"), nullptr) << "the story's opening scene";
  EXPECT_TRUE(start->tutorialRooms->activeSelf());
  // The event is kept but stays off, unlike the other heroes' rooms, which are destroyed. That is
  // why this reads activeSelf and the next line tests the reference itself.
  EXPECT_FALSE(start->tutorialEvent->activeSelf());
  EXPECT_FALSE(start->ve8TutorialRooms);
  EXPECT_FALSE(leftover);
}

TEST_F(RunStartObjects, VE8sTutorialLaysOutItsFloorAndItsCore) {
  Begin({.name = "ve8", .hero = Hero::VE8, .doTutorial = true});
  ASSERT_TRUE(Started());
  engine.RunFrames(1);
  EXPECT_TRUE(start->ve8TutorialRooms->activeSelf());
  EXPECT_FALSE(start->vuziTutorialRooms);
  EXPECT_FALSE(start->tutorialRooms);
  const engine::GameObject* core = engine::GameObject::Find("Ember Core(Clone)");
  ASSERT_NE(core, nullptr) << "the energy core the tutorial starts with";
  EXPECT_TRUE(core->activeSelf());
}

TEST_F(RunStartObjects, ASavedRunIsLoadedOneSecondAfterTheFadeBegins) {
  Begin({.name = "load", .hero = Hero::VE8, .loadSave = true});
  // Stops on the frame where the fade is the latest call, so the times below count from there. The
  // empty check comes first because back() on an empty vector is undefined.
  engine.RunUntil([&] { return !recording->calls.empty() && recording->calls.back() == "ShowFadeOut"; }, 1);
  ASSERT_EQ(recording->calls.back(), "ShowFadeOut");
  EXPECT_TRUE(start->isLoading) << "a manual save waits while the run loads";
  // The two waits bracket the one second delay: at about 0.9 s nothing has been added after the
  // fade, and at about 1.1 s the load has been called and isLoading is off again.
  engine.RunSeconds(0.9f);
  EXPECT_EQ(recording->calls.back(), "ShowFadeOut");
  engine.RunSeconds(0.2f);
  EXPECT_EQ(recording->calls.back(), "LoadSave(7)");
  EXPECT_FALSE(start->isLoading);
}

}  // namespace
