// DoomRoomBlock: the random mirroring of a block when it starts, its edge rooms and the corridor
// that joins it to the next block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dungeon/doom_room_block.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/util/random.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using SlotType = DungeonSpawner::DungeonEventSpawn::Type;

/// A seed whose first two draws in [0, 2) are `first` and `second`.
std::uint32_t SeedDrawing(int first, int second) {
  // Tries seeds from 1 upwards and returns the first that fits. Both arguments must be 0 or 1:
  // another value is never drawn, and the search would not end. The && keeps the two draws in
  // order. Callers rely on engine::Random giving the same draws for a seed as this generator.
  for (std::uint32_t seed = 1;; ++seed) {
    engine::RandomGenerator generator(seed);
    if (generator.Range(0, 2) == first && generator.Range(0, 2) == second) return seed;
  }
}

class DoomRoomBlockTest : public ::testing::Test {
 protected:
  DoomRoomBlockTest() {
    auto* plain = corridorRoom->AddComponent<DungeonRoom>();
    // The template starts with both sides blocked, so an open side in a test must have been opened
    // by ConnectRooms.
    plain->leftBlocked = true;
    plain->rightBlocked = true;
    // The block starts (and draws its mirrors) at the first frame; these tests stay unmirrored.
    engine::Random::InitState(SeedDrawing(0, 0));
  }

  DungeonRoom* AddRoom(Vector2 at, SlotType type = SlotType::optional) {
    GameObject* room = GameObject::Create("Room", &block->transform());
    room->transform().SetLocalPosition({at.x, at.y, 0});
    room->AddComponent<DungeonPlaceholder>()->type = type;
    return room->AddComponent<DungeonRoom>();
  }

  [[nodiscard]] std::vector<Vector3> CorridorPositions() const {
    std::vector<Vector3> positions;
    for (engine::Transform* child : block->transform().children()) {
      // The placeholder tells the rooms apart: AddRoom gives one to each room it makes, and
      // corridor rooms have none. Positions come in child order, so the tests also fix the order
      // in which a corridor is laid.
      if (!child->gameObject().GetComponent<DungeonPlaceholder>()) positions.push_back(child->localPosition());
    }
    return positions;
  }

  // Declared first, so the engine exists before the initialisers below create objects in it.
  engine::HeadlessEngine engine;
  GameObject* corridorRoom = engine::Templates::Create("Corridor");
  DoomRoomBlock* block = [this] {
    auto* made = GameObject::Create("Block")->AddComponent<DoomRoomBlock>();
    made->roomPrefab = corridorRoom;
    return made;
  }();
};

TEST_F(DoomRoomBlockTest, ACorridorFillsTheColumnRightOfTheEdgeRoomUpToTheOtherHeight) {
  block->ConnectRooms({2, 1}, {0, 3});
  // The column is x = 2 + 1 = 3, and the heights run from the edge room's 1 to the other room's 3.
  const std::vector<Vector3> expected{{3, 1, 0}, {3, 2, 0}, {3, 3, 0}};
  EXPECT_EQ(CorridorPositions(), expected);
  const auto rooms = block->gameObject().GetComponentsInChildren<DungeonRoom>();
  ASSERT_EQ(rooms.size(), 3u);
  // Only the two ends open: the first room to the left, towards the edge room, and the last to the
  // right. The middle room keeps both walls.
  EXPECT_FALSE(rooms[0]->leftBlocked);
  EXPECT_TRUE(rooms[0]->rightBlocked);
  EXPECT_TRUE(rooms[1]->leftBlocked && rooms[1]->rightBlocked);
  EXPECT_TRUE(rooms[2]->leftBlocked);
  EXPECT_FALSE(rooms[2]->rightBlocked);
}

TEST_F(DoomRoomBlockTest, ACorridorAtOneHeightIsOneRoomOpenBothWays) {
  block->ConnectRooms({2, 2}, {0, 2});
  ASSERT_EQ(CorridorPositions(), (std::vector<Vector3>{{3, 2, 0}}));
  const DungeonRoom* room = block->GetComponentInChildren<DungeonRoom>();
  EXPECT_FALSE(room->leftBlocked);
  EXPECT_FALSE(room->rightBlocked);
}

TEST_F(DoomRoomBlockTest, ACorridorGoesRoundRoomsAlreadyStandingInItsColumn) {
  AddRoom({3, 2});
  block->ConnectRooms({2, 3}, {0, 1});
  // The corridor runs down from height 3 to 1 and leaves out height 2, where a room already
  // stands.
  EXPECT_EQ(CorridorPositions(), (std::vector<Vector3>{{3, 3, 0}, {3, 1, 0}}));
}

TEST_F(DoomRoomBlockTest, EveryRightmostConnectionOpensButOnlyOneIsReturned) {
  DungeonRoom* upper = AddRoom({2, 3}, SlotType::connectionRoom);
  DungeonRoom* lower = AddRoom({2, 1}, SlotType::connectionRoom);
  DungeonRoom* inner = AddRoom({1, 2}, SlotType::connectionRoom);
  // All three start blocked, so the two edge rooms at x 2 can only be open afterwards if
  // GetRightBlock opened them.
  for (DungeonRoom* room : {upper, lower, inner}) room->rightBlocked = true;

  const GameObject* chosen = block->GetRightBlock(SlotType::connectionRoom);
  // Either edge room may be the one returned, so the test accepts both.
  ASSERT_TRUE(chosen == &upper->gameObject() || chosen == &lower->gameObject());
  for (const DungeonRoom* edge : {upper, lower}) {
    EXPECT_FALSE(edge->rightBlocked);
    EXPECT_EQ(edge->GetComponent<DungeonPlaceholder>()->type, SlotType::mandatoryFight);
  }
  EXPECT_TRUE(inner->rightBlocked);
  EXPECT_EQ(inner->GetComponent<DungeonPlaceholder>()->type, SlotType::connectionRoom);

  // The left edge is now the inner room alone: the turned slots no longer count.
  EXPECT_EQ(block->GetLeftBlock(SlotType::connectionRoom), &inner->gameObject());
  EXPECT_EQ(block->GetRightBlock(SlotType::emptyRoom), nullptr);
  // Both edge rooms are mandatoryFight by now; the one added first is expected.
  EXPECT_EQ(block->GetBlockOfType(SlotType::mandatoryFight), &upper->gameObject());
}

TEST_F(DoomRoomBlockTest, BothMirrorDrawsTakeARoomToTheOppositeCornerWithItsWallsTurned) {
  DungeonRoom* room = AddRoom({0, 1});
  room->leftBlocked = true;
  room->downBlocked = true;
  // Replaces the constructor's seed, and must come before the first frame, when the block makes
  // its draws.
  engine::Random::InitState(SeedDrawing(1, 1));
  engine.RunFrames(1);
  // Across, 0 becomes 2; upwards, 1 becomes 3. That fits a block of three by three rooms mirrored
  // about its middle at (1, 2).
  EXPECT_EQ(room->transform().localPosition(), (Vector3{2, 3, 0}));
  EXPECT_TRUE(room->rightBlocked);
  EXPECT_TRUE(room->upBlocked);
  EXPECT_FALSE(room->leftBlocked);
  EXPECT_FALSE(room->downBlocked);
}

}  // namespace
