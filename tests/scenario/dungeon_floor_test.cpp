// The scene "Game" builds the run's floors from room blocks: a new quick run leaves its fixed
// first floor for a generated one of two blocks joined by a corridor, the hero's figure on its
// start and a reachable exit; the development key L builds each next floor in place of the old
// one: the second (three blocks), then the boss floor with the doors of its own layout.
#include "battle_scene.h"
#include "core/singleton.h"
#include "dungeon/doom_room_block.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"

namespace scenario {
namespace {

using engine::KeyCode;
using Floor = DungeonLevel::Floor;

class DungeonFloors : public BattleScene {
 protected:
  void NextFloor() {
    input.PressKey(KeyCode::L);
    engine.RunFrames(1);
    input.ReleaseKey(KeyCode::L);
    engine.RunSeconds(3.5f);
  }

  [[nodiscard]] static int BlockCount() {
    int blocks = 0;
    for (const engine::Transform* child : engine::GameObject::FindWithTag("RoomsParent")->transform().children()) {
      if (child->gameObject().GetComponent<DoomRoomBlock>()) ++blocks;
    }
    return blocks;
  }

  [[nodiscard]] static size_t Exits() {
    return DungeonEvent::FindDungeonEventsOfType(DungeonEvent::DungeonEventType::Exit).size();
  }

  /// The hero's figure stands in a room and can walk to an exit.
  static void ExpectAValidFloor() {
    ASSERT_NE(DungeonPlayer::main, nullptr);
    const DungeonRoom* start = DungeonPlayer::main->FindClosestRoom();
    ASSERT_NE(start, nullptr);
    EXPECT_LT(Vector2::Distance(start->transform().position(), DungeonPlayer::main->transform().position()), 0.01f);
    std::string reason;
    EXPECT_TRUE(DungeonSpawner::main->IsCurrentFloorLayoutValid(reason)) << reason;
  }
};

TEST_F(DungeonFloors, ANewRunLeavesItsFixedFloorForAGeneratedOneAndEveryNextFloorIsBuiltAfresh) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  engine.RunSeconds(0.5f);
  ASSERT_EQ(run->dungeonLevel->currentFloor, Floor::intro);
  EXPECT_EQ(BlockCount(), 0) << "the fixed first floor is laid, not generated";
  Singleton::Instance->developmentMode = true;
  Singleton::Instance->isTestingMode = true;
  NextFloor();
  ASSERT_EQ(run->dungeonLevel->currentFloor, Floor::first);
  EXPECT_EQ(BlockCount(), 2);
  EXPECT_EQ(Exits(), 1u);
  ExpectAValidFloor();
  const size_t firstFloorRooms = DungeonRoom::GetAllRooms().size();
  EXPECT_GE(firstFloorRooms, 15u);

  NextFloor();
  ASSERT_EQ(run->dungeonLevel->currentFloor, Floor::second);
  EXPECT_EQ(BlockCount(), 3) << "the first floor's blocks are gone";
  EXPECT_EQ(Exits(), 1u);
  ExpectAValidFloor();

  NextFloor();
  ASSERT_EQ(run->dungeonLevel->currentFloor, Floor::boss);
  EXPECT_EQ(BlockCount(), 0);
  EXPECT_EQ(Exits(), 2u) << "the boss layout's own doors, one to each zone of the next step";
  EXPECT_NE(DungeonPlayer::main->FindClosestRoom(), nullptr);
}

}  // namespace
}  // namespace scenario
