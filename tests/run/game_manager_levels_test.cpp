// GameManager's levels, floors and zones: where a door leads and what it announces, and the
// level transition that moves the run to the next floor (floors are not generated here).
#include <gtest/gtest.h>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"

namespace {

using Floor = DungeonLevel::Floor;
using Zone = DungeonLevel::Zone;
using Type = RunType::RunProperty::Type;
using Property = DungeonSpawner::DungeonProperty;
using RunEvents = MetaProgressSaveManager::LastRun::RunEvents;

// Sets up a run with five levels and a play list of two steps, then places it on a chosen floor
// and sends it through a door. StandOn and Activate fix the starting state, and GoThrough starts
// the NextLevel coroutine and runs engine time so that it can advance. The tests then read the
// level, the counters, the titles and the save data that the transition left behind. Within a test
// the run, spawner and save data are shared from one transition to the next, so state has to be
// set again wherever a case depends on it.
class GameManagerLevelsTest : public ::testing::Test {
 protected:
  GameManagerLevelsTest() {
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    state = go->AddComponent<Singleton>();
    run = go->AddComponent<GameManager>();
    spawner = go->AddComponent<DungeonSpawner>();
    runTypes = go->AddComponent<RunTypeManager>();
    meta = go->AddComponent<MetaProgressSaveManager>();
    (void)RunTypeManager::Find();
    // The titles are compared as text, so the language is fixed before any is written.
    engine::GameObject::Create("Language")->AddComponent<LangaugeManager>()->ChooseLanague(0);
    engine::GameObject* title = engine::GameObject::Create("LevelTransition");
    // The title starts hidden, so a test can tell from its active flag whether a transition showed
    // it.
    title->SetActive(false);
    run->levelTransition = title;
    run->levelName = engine::GameObject::Create("LevelName", &title->transform())->AddComponent<engine::TextLabel>();
    run->levelPart = engine::GameObject::Create("LevelPart", &title->transform())->AddComponent<engine::TextLabel>();

    for (const auto& [zone, area, runEvent] : {std::tuple{Zone::dungeon, "The Crypt", RunEvents::wentToCrypt},
                                               {Zone::theBramble, "The Bramble", RunEvents::wentToBramble},
                                               {Zone::deepCave, "Deep Cave", RunEvents::wentToDeepCave},
                                               {Zone::EnchantedSwamp, "Enchanted Swamp", RunEvents::wentToEnchantedSwamp},
                                               {Zone::Chaos, "Chaotic Darkness", RunEvents::none}}) {
      // Chaos gets a level here though no step of the play list names it; a final run past the
      // last step goes there.
      auto level = std::make_shared<DungeonLevel>();
      level->zone = zone;
      level->areaName = area;
      level->runEvent = runEvent;
      // The intro is not among a level's floors, which is why the titles count three.
      level->floors = {Floor::first, Floor::second, Floor::boss};
      spawner->dungeonLevels.push_back(level);
    }
    // zoneNumber picks the step and the door picks a zone within it: door 1 of step 0 is
    // theBramble, door 1 of step 1 is EnchantedSwamp.
    run->zonesPlayList = {{{Zone::dungeon, Zone::theBramble}}, {{Zone::deepCave, Zone::EnchantedSwamp}}};
    engine.RunFrames(1);  // the run director's start sets the first level
  }

  void Activate(std::initializer_list<Type> kinds) {
    // The list is replaced, not extended, so an empty set of kinds removes what an earlier case
    // activated.
    runTypes->runProperties.clear();
    for (const Type kind : kinds) runTypes->runProperties.push_back(std::make_shared<RunType::RunProperty>(kind));
  }

  /// Where the run stands, under which properties, and the door it takes.
  struct Door {
    const char* what;
    Zone zone;
    // The kind is the place within the level, while floor below counts across the whole run: the
    // first floor of the second zone can be floor 4.
    Floor kind;
    // A door of -1 asks for a restart instead of choosing a zone.
    int floor, zoneNumber, door;
    std::initializer_list<Type> properties;
  };

  void StandBefore(const Door& at) {
    StandOn(at.zone, at.kind, at.floor, at.zoneNumber);
    Activate(at.properties);
  }

  /// The run stands on that floor kind of the zone's level.
  void StandOn(Zone zone, Floor kind, int floor, int zoneNumber) {
    // The level comes first because currentFloor belongs to it; setting the kind afterwards
    // replaces whatever floor the level would start on.
    run->SetLevel(zone);
    run->dungeonLevel->currentFloor = kind;
    run->floor = floor;
    run->zoneNumber = zoneNumber;
  }

  /// Runs the whole transition through the door.
  void GoThrough(int door) {
    // Starting the coroutine is not enough to finish it: it waits on engine time, and three
    // seconds carry it past the save point at 1.6 s to the open inventory phase.
    run->StartCoroutine(run->NextLevel(door));
    engine.RunSeconds(3);
  }

  // As a member, the engine is built before the constructor's body runs, which the body relies on
  // to create its objects.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  Singleton* state = nullptr;
  GameManager* run = nullptr;
  DungeonSpawner* spawner = nullptr;
  RunTypeManager* runTypes = nullptr;
  MetaProgressSaveManager* meta = nullptr;
};

TEST_F(GameManagerLevelsTest, EachDoorLeadsToItsFloorAndZoneWithItsTitle) {
  const struct : Door {
    // Leaving the intro uses the current step, leaving a boss floor the next one. A door beyond
    // the step's zones takes the last of them, so door 5 of step 0 leads to theBramble.
    Zone nextZone;
    // Kinds normally go first, second, boss. With oneFloorBeforeBoss the second is skipped and the
    // title counts two floors; with bossRush a new zone opens on its boss but its title still
    // counts three.
    Floor nextKind;
    // The floor count rises by one in each case, restarts included. The zone number moves on only
    // past a boss, going from 1 back to 0 after the last step, or from 1 to 3 and then 3 to 5 in a
    // final run; a restart sets it to -1.
    int nextFloor, nextZoneNumber;
    const char* name;
    // After a restart this holds the cycle instead of the floor: arriving on floor 8 gives cycle
    // 1, on floor 9 cycle 2.
    const char* part;
  } cases[] = {
      {"the intro floor through door 1", Zone::dungeon, Floor::intro, 0, 0, 1, {},
       Zone::theBramble, Floor::first, 1, 0, "The Bramble", "Floor 1 of 3"},
      {"a door past the step's zones", Zone::dungeon, Floor::intro, 0, 0, 5, {},
       Zone::theBramble, Floor::first, 1, 0, "The Bramble", "Floor 1 of 3"},
      {"the next floor of the level", Zone::dungeon, Floor::first, 1, 0, 0, {},
       Zone::dungeon, Floor::second, 2, 0, "The Crypt", "Floor 2 of 3"},
      {"to the boss floor", Zone::dungeon, Floor::second, 2, 0, 0, {},
       Zone::dungeon, Floor::boss, 3, 0, "The Crypt", "Boss floor (3 of 3)"},
      {"one floor before the boss", Zone::dungeon, Floor::first, 1, 0, 0, {Type::oneFloorBeforeBoss},
       Zone::dungeon, Floor::boss, 2, 0, "The Crypt", "Boss floor (2 of 2)"},
      {"past the boss to the next step", Zone::dungeon, Floor::boss, 3, 0, 1, {},
       Zone::EnchantedSwamp, Floor::first, 4, 1, "Enchanted Swamp", "Floor 1 of 3"},
      {"a boss rush starts zones on their boss", Zone::dungeon, Floor::boss, 3, 0, 0, {Type::bossRush},
       Zone::deepCave, Floor::boss, 4, 1, "Deep Cave", "Boss floor (1 of 3)"},
      {"past the last step the steps start again", Zone::deepCave, Floor::boss, 6, 1, 1, {},
       Zone::theBramble, Floor::first, 7, 0, "The Bramble", "Floor 1 of 3"},
      {"a final run past the last step", Zone::deepCave, Floor::boss, 6, 1, 0, {Type::finalRun},
       Zone::Chaos, Floor::first, 7, 3, "Chaotic Darkness", "Floor 1 of 3"},
      {"a final run leaving the darkness", Zone::Chaos, Floor::boss, 9, 3, 0, {Type::finalRun},
       Zone::Chaos, Floor::first, 10, 5, "Chaotic Darkness", "Floor 1 of 3"},
      {"a restart keeps the floor count", Zone::deepCave, Floor::second, 7, 1, -1, {},
       Zone::dungeon, Floor::intro, 8, -1, "The Descent Begins Anew", "Cycle 1"},
      {"a restart from floor 9 on", Zone::deepCave, Floor::second, 8, 1, -1, {},
       Zone::dungeon, Floor::intro, 9, -1, "The Descent Begins Anew", "Cycle 2"},
  };
  for (const auto& c : cases) {
    // Each case begins on the level the previous one reached, so all of zone, kind, counters and
    // properties are set anew.
    StandBefore(c);
    GoThrough(c.door);
    EXPECT_EQ(run->dungeonLevel->zone, c.nextZone) << c.what;
    EXPECT_EQ(run->dungeonLevel->currentFloor, c.nextKind) << c.what;
    EXPECT_EQ(run->floor, c.nextFloor) << c.what;
    EXPECT_EQ(run->zoneNumber, c.nextZoneNumber) << c.what;
    EXPECT_EQ(run->levelName->text(), c.name) << c.what;
    EXPECT_EQ(run->levelPart->text(), c.part) << c.what;
    EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open) << c.what;
  }
}

TEST_F(GameManagerLevelsTest, DungeonPropertiesEndWithTheirFloorOrZone) {
  for (const auto length : {Property::Length::forFloor, Property::Length::forZone, Property::Length::Perm}) {
    // The three entries share a type and differ in length, so what survives each door shows which
    // lengths have ended.
    spawner->AddDungeonProperty(Property::Type::eventInFloors, length, static_cast<int>(length), nullptr, "");
  }
  spawner->SetDungeonPropertyString(Property::Type::chosenBoss, "Rat King");
  // The list is fetched from the spawner at each call, because a transition removes entries from
  // it.
  const auto lengths = [&] {
    std::vector<Property::Length> left;
    for (const Property* property : spawner->GetAllDungeonPropertiesOfType(Property::Type::eventInFloors)) {
      left.push_back(property->length);
    }
    return left;
  };
  StandOn(Zone::dungeon, Floor::first, 1, 0);
  // First to second floor stays within the level, so only the forFloor entry ends.
  GoThrough(0);
  EXPECT_EQ(lengths(), (std::vector{Property::Length::forZone, Property::Length::Perm}));
  EXPECT_EQ(spawner->GetDungeonPropertyString(Property::Type::chosenBoss), "Rat King") << "same level";
  // Standing on the boss floor makes the next door leave the level, which also ends the forZone
  // entry and clears the chosen boss.
  run->dungeonLevel->currentFloor = Floor::boss;
  GoThrough(0);
  EXPECT_EQ(lengths(), (std::vector{Property::Length::Perm}));
  EXPECT_EQ(spawner->GetDungeonPropertyString(Property::Type::chosenBoss), "") << "the level is left";
}

TEST_F(GameManagerLevelsTest, ALevelsRunEventIsRecordedOncePerRun) {
  StandOn(Zone::dungeon, Floor::boss, 3, 0);
  GoThrough(0);
  run->dungeonLevel->currentFloor = Floor::boss;
  // The first pass moved the run to step 1. Back at 0, the same door leads to deepCave a second
  // time; left at 1, it would wrap to step 0 and the repeat would go untested.
  run->zoneNumber = 0;
  GoThrough(0);
  EXPECT_EQ(run->dungeonLevel->zone, Zone::deepCave);
  // Comparing the whole vector catches a second entry as well as a missing one.
  EXPECT_EQ(meta->lastRun.events, (std::vector{RunEvents::wentToDeepCave}));
}

TEST_F(GameManagerLevelsTest, TheSaveStartsOnePointSixSecondsAfterTheTransitionBegan) {
  auto* saves = run->gameObject().AddComponent<SaveManager>();
  // The fixture gives the run no save manager, so this test attaches one itself.
  run->saveManager = saves;
  StandOn(Zone::dungeon, Floor::first, 1, 0);
  // GoThrough would run three seconds at once and step over the moment being measured. Here the
  // checks fall at 1.55 s and 1.65 s, either side of 1.6.
  run->StartCoroutine(run->NextLevel(0));
  engine.RunSeconds(1.55f);
  EXPECT_FALSE(saves->isPreparingSave || saves->isSavingOrLoading);
  EXPECT_TRUE(run->levelTransition->activeSelf());
  engine.RunSeconds(0.1f);
  // Either flag counts as started, so the check does not depend on how far the save has got.
  EXPECT_TRUE(saves->isPreparingSave || saves->isSavingOrLoading);
}

TEST_F(GameManagerLevelsTest, NoTransitionDuringAnEnding) {
  StandOn(Zone::dungeon, Floor::first, 1, 0);
  run->ending = true;
  GoThrough(0);
  // The floor counter and the hidden title together show that the coroutine neither moved the run
  // nor announced anything.
  EXPECT_EQ(run->floor, 1);
  EXPECT_FALSE(run->levelTransition->activeSelf());
}

TEST_F(GameManagerLevelsTest, WhatADoorAnnounces) {
  // These cases only ask for the name and take no door. On a floor before the boss the answer is
  // the current area, whatever the door; from the intro or a boss floor it depends on the step and
  // the door, with doors past the end taking the last zone.
  const struct : Door {
    const char* name;
  } cases[] = {
      {"the next floor of the area", Zone::theBramble, Floor::second, 2, 0, 1, {}, "The Bramble"},
      {"the intro floor's doors", Zone::dungeon, Floor::intro, 0, 0, 1, {}, "The Bramble"},
      {"the boss floor's doors", Zone::dungeon, Floor::boss, 3, 0, 0, {}, "Deep Cave"},
      {"a door past the step's zones", Zone::dungeon, Floor::boss, 3, 0, 4, {}, "Enchanted Swamp"},
      {"past the last step", Zone::deepCave, Floor::boss, 6, 1, 0, {}, "The Crypt"},
      {"past the last step of a final run", Zone::deepCave, Floor::boss, 6, 1, 0, {Type::finalRun}, "Chaotic Darkness"},
  };
  for (const auto& c : cases) {
    StandBefore(c);
    EXPECT_EQ(run->GetNextLevelName(c.door), c.name) << c.what;
  }
  // The last case left a final run on the boss floor of deepCave. With zoneNumber back at 0 the
  // next step is 1, so door 7 takes the second of its two zones, and -1 gives the dungeon as a
  // restart does.
  run->zoneNumber = 0;
  run->floor = 3;
  EXPECT_EQ(run->GetNextLevel(7), Zone::EnchantedSwamp);
  EXPECT_EQ(run->GetNextLevel(-1), Zone::dungeon);
  EXPECT_EQ(run->GetDoorsAllowed(), 2);
  run->zoneNumber = 1;
  // No step follows step 1, so there are no doors to choose between.
  EXPECT_EQ(run->GetDoorsAllowed(), 0);
}

TEST_F(GameManagerLevelsTest, AStoryMissionsOwnLevelsComeInTurnAndTheRunReturnsToTownAfterTheLast) {
  auto mission = std::make_shared<Missions>();
  mission->dungeonLevels = {spawner->GetDungeonLevel(Zone::theBramble)};
  // Story mode and the mission are set before SetFirstLevel, which then picks the mission's level;
  // the play list would have offered the dungeon or theBramble.
  state->storyMode = true;
  state->mission = mission;
  run->SetFirstLevel();
  EXPECT_EQ(run->dungeonLevel->zone, Zone::theBramble);
  // The mission has one level, so its boss floor is the end of the mission and the door leads to
  // no further area.
  StandOn(Zone::theBramble, Floor::boss, 3, 0);
  EXPECT_EQ(run->GetNextLevelName(0), "opt21");
  GoThrough(0);
  EXPECT_FALSE(run->levelTransition->activeSelf()) << "no title: the run goes back to the town";
  EXPECT_EQ(meta->lastRun.result, MetaProgressSaveManager::LastRun::Result::quit);
}

TEST_F(GameManagerLevelsTest, AZoneWithoutALevelKeepsTheLevelAndSetZonesMakesOneStepALevel) {
  engine::LogCapture log;
  engine::Debug::SetConsoleEnabled(false);
  // The fixture makes no level for ice, so the request is logged and the run stays where it was.
  run->SetLevel(Zone::ice);
  engine::Debug::SetConsoleEnabled(true);
  EXPECT_EQ(run->dungeonLevel->zone, Zone::dungeon);
  EXPECT_TRUE(log.Contains("No dungeon level for the zone ice"));

  // The new list replaces the fixture's two steps of two zones. Each step now holds one zone, in
  // the order given, so the door no longer offers a choice.
  run->SetZones({spawner->GetDungeonLevel(Zone::deepCave), spawner->GetDungeonLevel(Zone::theBramble)});
  ASSERT_EQ(run->zonesPlayList.size(), 2u);
  EXPECT_EQ(run->zonesPlayList[0].zones, (std::vector{Zone::deepCave}));
  EXPECT_EQ(run->zonesPlayList[1].zones, (std::vector{Zone::theBramble}));
  // Starting over reads the new list, whose first step is deepCave, instead of returning to the
  // dungeon.
  run->SetLevelFromBeginning();
  EXPECT_EQ(run->dungeonLevel->zone, Zone::deepCave);
}

}  // namespace
