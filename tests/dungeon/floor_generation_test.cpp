// Floor generation: the blocks of a generated floor, the hero's start, the exit and the check
// that the hero can reach it, with the regeneration of an invalid floor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dungeon/doom_room_block.h"
#include "dungeon/doom_room_block_templates.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Floor = DungeonLevel::Floor;
using SlotType = DungeonSpawner::DungeonEventSpawn::Type;

// A scene built by hand with the least the spawner needs: a level, a map with its room parent, and
// a hero. Each test gets a fresh one, sets spawner fields if it wants other conditions, then calls
// Generate and inspects the result through Blocks, DungeonRoom and DungeonEvent.
class FloorGenerationTest : public ::testing::Test {
 protected:
  FloorGenerationTest() {
    // The run director stays asleep: only its level and floor are read here.
    GameObject* director = GameObject::Create("GameManager");
    // Switched off before the component is added, so GameManager is never part of an active
    // object.
    director->SetActive(false);
    run = director->AddComponent<GameManager>();
    // The level is shared, not copied: Generate changes the floor through the fixture's pointer
    // and the spawner sees it through the run.
    run->dungeonLevel = level;
    GameObject* map = GameObject::Create("Map");
    map->transform().SetPosition({25, 2.65f, 0});
    // Blocks() looks this object up by its tag, so the tag matters here and the name does not.
    GameObject::Create("RoomsParent", &map->transform())->tag = "RoomsParent";
    spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
    spawner->gameManager = run;
    // Fills the spawner's prefab fields from the shipped templates. Tests that replace a list or
    // clear the exit do so afterwards, or this would overwrite them.
    DoomRoomBlockTemplates::Install(*spawner);
    hero = GameObject::Create("DungeonPlayer", &map->transform())->AddComponent<DungeonPlayer>();
    spawner->player = &hero->gameObject();
  }

  // Runs one whole generation, regenerations included, and returns when the coroutine has ended.
  // On a timeout the ASSERT leaves only this helper; the test body goes on with whatever was
  // built.
  void Generate(Floor floor) {
    level->currentFloor = floor;
    const engine::CoroutineHandle generation = spawner->StartCoroutine(spawner->SpawnChambers());
    ASSERT_TRUE(engine.RunUntil([&] { return !generation.running(); }, 30));
  }

  // The blocks in child order, which the tests read as left to right. Children without a
  // DoomRoomBlock are passed over.
  [[nodiscard]] std::vector<DoomRoomBlock*> Blocks() const {
    std::vector<DoomRoomBlock*> blocks;
    for (engine::Transform* child : GameObject::FindWithTag("RoomsParent")->transform().children()) {
      if (auto* block = child->gameObject().GetComponent<DoomRoomBlock>()) blocks.push_back(block);
    }
    return blocks;
  }

  // Positions relative to the parent, so the map's offset of 25 stays out and the results can be
  // compared as exact whole numbers.
  [[nodiscard]] static std::vector<float> LocalXs(const std::vector<DoomRoomBlock*>& blocks) {
    std::vector<float> xs;
    for (const DoomRoomBlock* block : blocks) xs.push_back(block->transform().localPosition().x);
    return xs;
  }

  // Must stay the first member: it is built before the constructor body creates any object, and
  // destroyed after the members below. The raw pointers are to components of scene objects and are
  // not deleted here.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  std::shared_ptr<DungeonLevel> level = std::make_shared<DungeonLevel>();
  GameManager* run = nullptr;
  DungeonSpawner* spawner = nullptr;
  DungeonPlayer* hero = nullptr;
};

TEST_F(FloorGenerationTest, AFirstFloorHasTwoBlocksAndLaterFloorsThree) {
  // Seeded once, so the three floors draw from one continuing sequence.
  engine::Random::InitState(38);
  Generate(Floor::first);
  // Blocks are three columns wide and stand 4 apart, leaving one column between them, and the row
  // is centred on 0. Two blocks starting at -3 and 1 cover -3 to 3; three starting at -5, -1 and 3
  // cover -5 to 5.
  EXPECT_EQ(LocalXs(Blocks()), (std::vector<float>{-3, 1}));
  Generate(Floor::second);
  EXPECT_EQ(LocalXs(Blocks()), (std::vector<float>{-5, -1, 3}));
  Generate(Floor::third);
  EXPECT_EQ(LocalXs(Blocks()), (std::vector<float>{-5, -1, 3}));
}

TEST_F(FloorGenerationTest, WithTwoTemplatesAThreeBlockFloorUsesBothThenOneAgain) {
  const std::vector<engine::Ref<GameObject>> pool{engine::Templates::Get("Block Hall"), engine::Templates::Get("Block Loop")};
  spawner->dungeonRoomBlockPrefabs = pool;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    engine::Random::InitState(seed);
    Generate(Floor::second);
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    // Three blocks from two templates must repeat one, but not before both are used, so the first
    // two differ. Which one comes back third is left open.
    EXPECT_NE(blocks[0]->gameObject().name, blocks[1]->gameObject().name) << "seed " << seed;
  }
}

// Every generated floor, whatever the draws: the hero stands in a room, an exit is reachable from
// there, no template repeats while the pool lasts and no two rooms share a cell.
TEST_F(FloorGenerationTest, EverySeedGivesAValidFloor) {
  // One capture spans all 120 floors, so the check after the loops shows that none of them needed
  // a second attempt.
  engine::LogCapture log;
  for (const Floor floor : {Floor::first, Floor::second, Floor::third}) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      engine::Random::InitState(seed);
      Generate(floor);
      const std::string where = "floor " + std::to_string(static_cast<int>(floor)) + " seed " + std::to_string(seed);
      std::string reason;
      EXPECT_TRUE(spawner->IsCurrentFloorLayoutValid(reason)) << where << ": " << reason;
      const DungeonRoom* start = hero->FindClosestRoom();
      ASSERT_NE(start, nullptr) << where;
      // Measured in two dimensions, since the hero and the room may lie at different depths.
      EXPECT_LT(Vector2::Distance(start->transform().position(), hero->transform().position()), 0.01f) << where;

      std::set<std::string> names;
      for (const DoomRoomBlock* block : Blocks()) names.insert(block->gameObject().name);
      // The set drops repeated names, so equal sizes mean no template was used twice. This needs a
      // pool of at least three block templates, the most a floor here uses.
      EXPECT_EQ(names.size(), Blocks().size()) << where;

      std::set<std::pair<int, int>> cells;
      for (const DungeonRoom* room : DungeonRoom::GetAllRooms()) {
        const Vector3 at = room->transform().position();
        // A cast alone cuts towards zero, and with the map raised by 2.65 rows at 0.65 and -0.35
        // would both become 0. Taking the floor first gives 0 and -1. The insert reports false
        // when the cell is already taken.
        EXPECT_TRUE(cells.emplace(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))).second)
            << where << ": two rooms at " << at.x << ", " << at.y;
      }
      // Counts the exits of the whole scene, so one left behind by the floor before would show up
      // as a second.
      EXPECT_EQ(DungeonEvent::FindDungeonEventsOfType(DungeonEvent::DungeonEventType::Exit).size(), 1u) << where;
    }
  }
  EXPECT_FALSE(log.Contains("Regenerating"));
}

TEST_F(FloorGenerationTest, AFloorThatStaysInvalidIsRegeneratedEightTimesThenKept) {
  // With no prefab no exit can be spawned, so every attempt fails for the same reason whatever the
  // draws are.
  spawner->exitPrefab = nullptr;
  engine::LogCapture log;
  Generate(Floor::first);
  for (int attempt = 1; attempt <= 8; ++attempt) {
    EXPECT_EQ(log.Count("Regenerating invalid dungeon layout on floor first. Attempt " + std::to_string(attempt) +
                        "/8. Reason: No exit event was spawned on a non-boss floor."),
              1);
  }
  // The loop above finds each numbered attempt once; the total also rules out a ninth.
  EXPECT_EQ(log.Count("Regenerating invalid dungeon layout"), 8);
  EXPECT_EQ(log.Count("Dungeon layout is still invalid after retries. Floor first. Reason: No exit event"), 1);
  // Only the last layout remains. Blocks of the replaced ones left under the parent would raise
  // the count above 2.
  EXPECT_EQ(Blocks().size(), 2u);
}

TEST_F(FloorGenerationTest, AnEntranceFloorIsNeverValidatedAndEndsAsTheBossFloor) {
  spawner->exitPrefab = nullptr;
  engine::LogCapture log;
  Generate(Floor::intro);
  // The generation itself moves the level on, so the floor set by Generate is not the one read
  // back here.
  EXPECT_EQ(level->currentFloor, Floor::boss);
  EXPECT_FALSE(log.Contains("Regenerating"));
  EXPECT_NE(hero->FindClosestRoom(), nullptr);
}

TEST_F(FloorGenerationTest, ABossFloorGetsNoGeneratedExitAndIsValid) {
  Generate(Floor::boss);
  // The boss layout's own doors stand beyond the boss, one to each zone of the next step; the
  // generator adds none in a slot of its own.
  const auto exits = DungeonEvent::FindDungeonEventsOfType(DungeonEvent::DungeonEventType::Exit);
  EXPECT_EQ(exits.size(), 2u);
  // An exit put into a slot is a child of that slot, as in AddExit below, and would find a
  // placeholder among its parents.
  for (const DungeonEvent* exit : exits) EXPECT_EQ(exit->GetComponentInParent<DungeonPlaceholder>(), nullptr);
  std::string reason;
  EXPECT_TRUE(spawner->IsCurrentFloorLayoutValid(reason));
  EXPECT_EQ(reason, "");
}

/// A row of rooms by hand, for the exit choice.
class ExitChoiceTest : public FloorGenerationTest {
 protected:
  // Room, selector and slot share one object, so the slot's position is the room's. Connections
  // are not worked out here; Lay does that once all rooms stand.
  DungeonPlaceholder* AddRoom(float x, SlotType type = SlotType::mainPath) {
    GameObject* room = GameObject::Create("Room");
    room->transform().SetPosition({x, 0, 0});
    room->AddComponent<DungeonRoom>();
    room->AddComponent<DungeonRoomSelector>();
    auto* slot = room->AddComponent<DungeonPlaceholder>();
    slot->type = type;
    return slot;
  }

  void AddExit(DungeonPlaceholder& slot) {
    GameObject* exit = GameObject::Create("Exit", &slot.transform());
    exit->transform().SetLocalPosition({0, 0, -1});
    exit->AddComponent<DungeonEvent>()->dungeonEventType = DungeonEvent::DungeonEventType::Exit;
  }

  /// The hero's room at 0, rooms joined up to 5 and a room apart at 10.
  void Lay(bool farFirst) {
    level->currentFloor = Floor::first;
    hero->transform().SetPosition({0, 0, -1});
    AddRoom(0);
    // Creation order is what the flag changes: it decides which of the two exit slots the spawner
    // meets first.
    if (farFirst) unreachable = AddRoom(10, SlotType::exitEntrance);
    // Rooms one unit apart are neighbours, so 0 to 5 form a chain. Nothing stands from 6 to 9,
    // which cuts off the room at 10.
    for (float x = 1; x < 5; ++x) AddRoom(x);
    reachable = AddRoom(5, SlotType::exitEntrance);
    if (!farFirst) unreachable = AddRoom(10, SlotType::exitEntrance);
    // Has to come last, since a room added later would be missing from its neighbours'
    // connections.
    DungeonSpawner::RefreshAllRoomConnections();
  }

  // Null until Lay has run, so a test must call it before using either.
  DungeonPlaceholder* reachable = nullptr;
  DungeonPlaceholder* unreachable = nullptr;
};

TEST_F(ExitChoiceTest, AReachableExitSeenAfterAFartherUnreachableOneWins) {
  Lay(true);
  EXPECT_EQ(spawner->ChooseBestExitEntrancePlaceholder({0, 0}), reachable);
  EXPECT_TRUE(reachable->used);
  // The slot that loses is turned into an ordinary optional one with no priority and stays unused,
  // so it can still be filled with something else.
  EXPECT_EQ(unreachable->type, SlotType::optional);
  EXPECT_EQ(unreachable->priority, 0);
  EXPECT_FALSE(unreachable->used);
}

TEST_F(ExitChoiceTest, AFartherUnreachableExitSeenLastWinsAndFailsValidation) {
  Lay(false);
  // The far room at 10 is seen after the one at 5 and replaces it. The ASSERT stops the test if
  // another slot wins, since the steps below rely on this choice.
  ASSERT_EQ(spawner->ChooseBestExitEntrancePlaceholder({0, 0}), unreachable);
  AddExit(*unreachable);
  std::string reason;
  EXPECT_FALSE(spawner->IsCurrentFloorLayoutValid(reason));
  EXPECT_EQ(reason, "No path from the player start room to any exit event.");
  AddExit(*reachable);
  // The far exit is still there: one reachable exit is enough, not all of them.
  EXPECT_TRUE(spawner->IsCurrentFloorLayoutValid(reason));
}

TEST_F(ExitChoiceTest, WithoutAnyRoomTheHeroStandsNowhere) {
  // Neither Generate nor Lay is called, so the scene has no rooms at all.
  hero->transform().SetPosition({0, 0, -1});
  level->currentFloor = Floor::second;
  std::string reason;
  EXPECT_FALSE(spawner->IsCurrentFloorLayoutValid(reason));
  EXPECT_EQ(reason, "Dungeon player is not standing in any room.");
}

}  // namespace
