// Encounter placement: the level's spawns for the floor kind, adjusted by promised events and
// run properties, placed in slots of their kind or any free room; forced slots; the groups and
// events handed to the placed fights and chance events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_events_to_spawn.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Floor = DungeonLevel::Floor;
using Spawn = DungeonSpawner::DungeonEventSpawn;
using SlotType = Spawn::Type;
using PropertyType = RunType::RunProperty::Type;
using Kind = DungeonEvent::DungeonEventType;

// Runs the placement step on hand-made slots and counts the copies that appear. Tests add slots,
// each in a room of its own, and spawns with a count and a slot type; SetAllEncounters then makes
// a working list from the level's spawns, adjusts it by promised events and run properties, and
// fills the slots. Results are read from the placed clones, from the spawner's lists, and from the
// level's records, which must stay as they were. Spawns and run properties have to be in place
// before the call.
class EncounterPlacementTest : public ::testing::Test {
 protected:
  EncounterPlacementTest() {
    GameObject* director = GameObject::Create("GameManager");
    // The director is switched off before GameManager is added to it, and the spawner is handed
    // the run directly at the end of this constructor.
    director->SetActive(false);
    run = director->AddComponent<GameManager>();
    run->dungeonLevel = level;
    level->currentFloor = Floor::first;
    // The level shares this record, so spawns added to it later by a test are part of the level
    // too.
    level->itemsToSpawnOnMap.push_back(spawns);
    spawns->floor = Floor::first;
    spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
    spawner->gameManager = run;
  }

  /// An event template of the kind.
  static Ref<GameObject> Event(const std::string& name, Kind kind = Kind::Chance) {
    GameObject* root = engine::Templates::Create(name);
    root->AddComponent<DungeonEvent>()->dungeonEventType = kind;
    return root;
  }

  Spawn& AddSpawn(Ref<GameObject> event, engine::Vector2 num, SlotType type = SlotType::optional) {
    Spawn spawn;
    spawn.prefabList = {std::move(event)};
    spawn.num = num;
    spawn.type = type;
    // The reference points into a vector, so it must be used before the next AddSpawn, which may
    // move the elements. Tests set a field on it at once and let it go.
    return spawns->itemsToSpawnOnMap.emplace_back(std::move(spawn));
  }

  DungeonPlaceholder* AddSlots(int count, SlotType type = SlotType::optional) {
    DungeonPlaceholder* last = nullptr;
    for (int i = 0; i < count; ++i) {
      GameObject* room = GameObject::Create("Room");
      // The room counter runs on over several calls, so no two rooms share a place. Three units
      // between them keep them from being neighbours.
      room->transform().SetPosition({static_cast<float>(rooms++) * 3, 0, 0});
      room->AddComponent<DungeonRoom>();
      last = room->AddComponent<DungeonPlaceholder>();
      last->type = type;
    }
    // Only the last slot made is returned, which is the one a test can change further; a count of
    // 0 gives null.
    return last;
  }

  /// The placed copies of the template.
  [[nodiscard]] static int Placed(const std::string& name) {
    int count = 0;
    for (const DungeonEvent* event : engine::FindObjectsOfType<DungeonEvent>()) {
      // The clone suffix separates placed copies from the template, which has the bare name.
      if (event->gameObject().name == name + "(Clone)") ++count;
    }
    return count;
  }

  RunTypeManager& RunProperty(PropertyType type, std::vector<Ref<GameObject>> templates) {
    // The manager is made on first use, so tests without run properties run without one, and a
    // second property joins the same list.
    if (!manager) manager = GameObject::Create("RunTypeManager")->AddComponent<RunTypeManager>();
    auto record = std::make_shared<RunType::RunProperty>();
    record->type = type;
    record->assignedPrefabs = std::move(templates);
    manager->runProperties.push_back(record);
    return *manager;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  std::shared_ptr<DungeonLevel> level = std::make_shared<DungeonLevel>();
  std::shared_ptr<DungeonLevel::DungeonEventsToSpawn> spawns = std::make_shared<DungeonLevel::DungeonEventsToSpawn>();
  GameManager* run = nullptr;
  DungeonSpawner* spawner = nullptr;
  RunTypeManager* manager = nullptr;
  int rooms = 0;
};

TEST_F(EncounterPlacementTest, TheNumberOfCopiesIsTheDrawRoundedHalfToEven) {
  // Minimum and maximum are equal, which fixes the draw. 1.5 and 2.5 both give 2, the even
  // neighbour, while 2.6 goes up to 3.
  const struct {
    float draw;
    int copies;
  } cases[] = {{0, 0}, {1.5f, 2}, {2.5f, 2}, {2.6f, 3}};
  // Twelve slots are more than the seven copies expected, so a lack of room cannot lower a count.
  AddSlots(12);
  for (const auto& c : cases) AddSpawn(Event("Draw " + std::to_string(c.draw)), {c.draw, c.draw});
  spawner->SetAllEncounters();
  for (const auto& c : cases) EXPECT_EQ(Placed("Draw " + std::to_string(c.draw)), c.copies) << "draw " << c.draw;
}

TEST_F(EncounterPlacementTest, ACopyWithoutASlotOfItsKindTakesAnyFreeRoomOrIsDropped) {
  AddSlots(2, SlotType::mandatoryFight);
  AddSpawn(Event("Shrine"), {3, 3}, SlotType::optional);
  spawner->SetAllEncounters();
  // The shrine wants three optional slots and there are none. Two copies take the rooms meant for
  // fights, and the third has nowhere to go.
  EXPECT_EQ(Placed("Shrine"), 2);
}

TEST_F(EncounterPlacementTest, RepeatLoopsOnlySpawnsWaitForTheTenthFloor) {
  AddSlots(2);
  // The flag is set through the returned reference, directly in the level's record.
  AddSpawn(Event("Loop"), {1, 1}).repeatLoopsOnly = true;
  run->floor = 9;
  spawner->SetAllEncounters();
  EXPECT_EQ(Placed("Loop"), 0);
  run->floor = 10;
  spawner->SetAllEncounters();
  EXPECT_EQ(Placed("Loop"), 1);
}

TEST_F(EncounterPlacementTest, APromisedEventArrivesOnTheSecondFirstOrSecondFloorAfterIt) {
  AddSlots(4);
  Spawn promised;
  promised.prefabList = {Event("Promise")};
  promised.num = {1, 1};
  promised.type = SlotType::optional;
  // The 2 counts floors down, but the third and the boss floor do not count. The first floor uses
  // one up, and the second floor brings the event.
  spawner->AddDungeonPropertyEvent(promised, 2);
  for (const auto& [floor, expected] : std::vector<std::pair<Floor, int>>{
           {Floor::first, 0}, {Floor::third, 0}, {Floor::boss, 0}, {Floor::second, 1}, {Floor::first, 1}}) {
    level->currentFloor = floor;
    spawner->SetAllEncounters();
    // Clones of earlier calls stay in place, so the last expected 1 means that nothing more was
    // added.
    EXPECT_EQ(Placed("Promise"), expected) << "floor " << static_cast<int>(floor);
  }
  // Once the event has arrived its property is removed, which is why the last floor brings no
  // second one.
  EXPECT_TRUE(spawner->GetAllDungeonPropertiesOfType(DungeonSpawner::DungeonProperty::Type::eventInFloors).empty());
}

TEST_F(EncounterPlacementTest, AnAdditionalEncounterRaisesItsSpawnOrAddsAMainPathOne) {
  AddSlots(4);
  AddSlots(2, SlotType::mainPath);
  const Ref<GameObject> listed = Event("Listed");
  const Ref<GameObject> unlisted = Event("Unlisted");
  AddSpawn(listed, {1, 1});
  RunProperty(PropertyType::additionalEncounter, {listed, unlisted});
  spawner->SetAllEncounters();
  // The listed template had a count of one and gets one more; the unlisted one becomes a spawn of
  // its own, for which the mainPath slots are there.
  EXPECT_EQ(Placed("Listed"), 2);
  EXPECT_EQ(Placed("Unlisted"), 1);
  EXPECT_EQ(spawns->itemsToSpawnOnMap[0].num, (engine::Vector2{1, 1})) << "the level's record keeps its count";
}

// The working copy owns its list: the level's authored spawn keeps the replaced template for
// every later floor and run.
TEST_F(EncounterPlacementTest, AReplacedEncounterChangesTheFirstListingSpawnOfThisFloorOnly) {
  AddSlots(4);
  const Ref<GameObject> rat = Event("Rat Fight");
  const Ref<GameObject> ghost = Event("Ghost Fight");
  AddSpawn(rat, {1, 1});
  AddSpawn(rat, {1, 1});
  // The order matters: the first template is the one looked for, the second takes its place.
  RunProperty(PropertyType::replaceEncounter, {rat, ghost});
  spawner->SetAllEncounters();
  // Both spawns list the rat, but just the first is changed, so one fight of each kind is placed.
  EXPECT_EQ(Placed("Ghost Fight"), 1);
  EXPECT_EQ(Placed("Rat Fight"), 1);
  EXPECT_EQ(spawner->itemsThatNeedAHome[0].prefabList, (std::vector<Ref<GameObject>>{ghost}));
  EXPECT_EQ(spawns->itemsToSpawnOnMap[0].prefabList, (std::vector<Ref<GameObject>>{rat}));
}

TEST_F(EncounterPlacementTest, AReplacementWithOneTemplateIsIgnoredWithAWarning) {
  AddSlots(2);
  AddSpawn(Event("Rat Fight"), {1, 1});
  RunProperty(PropertyType::replaceEncounter, {Event("Ghost Fight")});
  // The capture has to exist before the call whose warning it is meant to catch.
  engine::LogCapture log;
  spawner->SetAllEncounters();
  EXPECT_EQ(Placed("Rat Fight"), 1);
  EXPECT_TRUE(log.Contains("replaceEncounter needs two templates"));
}

TEST_F(EncounterPlacementTest, ForcedSlotsTakeFromEverySpawnOfTheirKindWhateverTheHero) {
  // forceFill fills the slot even though the spawn below has a count of zero and would place
  // nothing by itself.
  AddSlots(1, SlotType::mainPath)->forceFill = true;
  DungeonPlaceholder* lonely = AddSlots(1, SlotType::emptyRoom);
  lonely->forceFill = true;
  AddSpawn(Event("Dadod Only"), {0, 0}, SlotType::mainPath).validForCharacters = {Character::CharacterName::Dadod};
  spawner->SetAllEncounters();
  EXPECT_EQ(Placed("Dadod Only"), 1);
  // A forced slot is filled from spawns of its own type only, so without one it stays empty and no
  // other event is moved in.
  EXPECT_EQ(lonely->transform().childCount(), 0) << "no spawn of its kind";
}

TEST_F(EncounterPlacementTest, FightsTakeGroupsAndChanceEventsKeepWhatTheyList) {
  AddSlots(3);
  const Ref<GameObject> rat = engine::Templates::Create("Rat");
  auto group = std::make_shared<DungeonLevel::EnemyEncounter2>();
  group->enemiesInGroup = {rat};
  group->floor = Floor::all;
  level->enemyEncounters.push_back(group);
  const Ref<GameObject> fight = Event("Fight", Kind::Enemy);
  const Ref<GameObject> chest = Event("Listing Chance");
  // The chance event already lists something to spawn, so it must keep that list and not draw an
  // event encounter.
  chest->GetComponent<DungeonEvent>()->itemsToSpawn = {rat};
  AddSpawn(fight, {1, 1});
  AddSpawn(chest, {1, 1});
  spawner->SetAllEncounters();
  for (const DungeonEvent* event : engine::FindObjectsOfType<DungeonEvent>()) {
    // Both placed events end up with the rat, but by different ways: the fight gets it from the
    // group, the chance event brings it along.
    EXPECT_EQ(event->itemsToSpawn, (std::vector<Ref<GameObject>>{rat})) << event->gameObject().name;
  }
  // Only the fight drew a group, so one is marked as used and no event encounter is.
  EXPECT_EQ(spawner->usedEnemyEncounters.size(), 1u);
  EXPECT_TRUE(spawner->usedEventEncounters.empty());
}

// Runs the whole room sequence, of which encounter placement is one part. It is a coroutine, so
// the helper starts it and plays frames until its handle stops running. The assertion ends only
// the helper on a timeout; the calling test goes on to its own checks.
class EncounterSequenceTest : public EncounterPlacementTest {
 protected:
  void RunSequence() {
    const engine::CoroutineHandle sequence = spawner->StartCoroutine(spawner->SetAllRoomSpritesAndEncounters());
    ASSERT_TRUE(engine.RunUntil([&] { return !sequence.running(); }, 5));
  }
};

TEST_F(EncounterSequenceTest, EmptyDeletableRoomsVanishAndFilledOnesStay) {
  DungeonPlaceholder* kept = AddSlots(1);
  kept->canBeDeletedIfEmpty = true;
  // No spawn has this slot's type, and the one shrine finds its matching slot in the other room,
  // so this room stays empty and is removed.
  DungeonPlaceholder* emptied = AddSlots(1, SlotType::emptyRoom);
  emptied->canBeDeletedIfEmpty = true;
  AddSpawn(Event("Shrine"), {1, 1});
  RunSequence();
  EXPECT_EQ(DungeonRoom::GetAllRooms(), (std::vector<DungeonRoom*>{kept->GetComponent<DungeonRoom>()}));
}

TEST_F(EncounterSequenceTest, AHandMadeStartingFloorPlacesNothing) {
  AddSlots(2);
  AddSpawn(Event("Shrine"), {1, 1});
  // A startOnLevel property makes the first floor a fixed layout, so placement is skipped there.
  RunProperty(PropertyType::startOnLevel, {engine::Templates::Create("Layout 1")});
  run->floor = 1;
  RunSequence();
  EXPECT_EQ(Placed("Shrine"), 0);
  // The property is still set on the second floor, but it no longer applies, and the same slots
  // are filled as usual.
  run->floor = 2;
  RunSequence();
  EXPECT_EQ(Placed("Shrine"), 1);
}

}  // namespace
