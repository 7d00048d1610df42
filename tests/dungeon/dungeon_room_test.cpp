// DungeonRoom and DungeonRoomSelector: the list of live rooms and the room at a point, the open
// sides read from both rooms' walls, the fifteen shapes and the fade-in of a revealed room.
#include <gtest/gtest.h>

#include <memory>

#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Places single rooms by hand and checks how they find one another, open towards one another and
// show themselves. A room enters the static list as soon as its component is added, and lookups by
// position and the refresh of connections both work from the rooms in it. Open sides change only
// when Refresh is called, so tests set wall flags first, refresh, and then read left, right, up
// and down. Sprite choice and fade-in need frames from the engine as well.
class DungeonRoomTest : public ::testing::Test {
 protected:
  /// A room with its selector and sprite at the position.
  static DungeonRoom* Room(Vector2 at) {
    // The object is active from the start, so the room is listed before this helper returns and
    // the order of calls is the list order.
    GameObject* go = GameObject::Create("Room");
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SpriteRenderer>();
    auto* room = go->AddComponent<DungeonRoom>();
    go->AddComponent<DungeonRoomSelector>();
    return room;
  }
  static void Refresh() {
    // Every room is refreshed, since a flag on one room also decides the open side of its
    // neighbour.
    for (DungeonRoom* room : DungeonRoom::GetAllRooms()) room->GetComponent<DungeonRoomSelector>()->RefreshRoomConnections();
  }

  engine::HeadlessEngine engine;
};

TEST_F(DungeonRoomTest, RoomsJoinTheListWhenEnabledAndLeaveItWhenDisabledOrDestroyed) {
  DungeonRoom* a = Room({0, 0});
  DungeonRoom* b = Room({1, 0});
  // No frame has run yet: adding the component is enough to join the list.
  EXPECT_EQ(DungeonRoom::allRooms, (std::vector<DungeonRoom*>{a, b}));
  b->gameObject().SetActive(false);
  EXPECT_EQ(DungeonRoom::GetAllRooms(), std::vector<DungeonRoom*>{a});
  b->gameObject().SetActive(true);
  a->canBeSeenOnMap = true;
  // Enabling the room again puts it back behind a, the room that stayed.
  EXPECT_EQ(DungeonRoom::GetAllRooms(), (std::vector<DungeonRoom*>{a, b}));
  EXPECT_EQ(DungeonRoom::GetAllVisibleRooms(), std::vector<DungeonRoom*>{a});
  engine::DestroyImmediate(&a->gameObject());
  EXPECT_EQ(DungeonRoom::allRooms, std::vector<DungeonRoom*>{b});
}

TEST_F(DungeonRoomTest, TheRoomAtAPointIsTheFirstInListOrderWithinHalfAUnit) {
  DungeonRoom* first = Room({2, 3});
  DungeonRoom* second = Room({2, 3});
  DungeonRoom* apart = Room({-4, 0});
  EXPECT_EQ(DungeonRoom::RoomAt({2, 3}), first);
  // The point is 0.4 and 0.2 off, about 0.45 in all, and so within reach of both rooms; the
  // earlier one in the list wins.
  EXPECT_EQ(DungeonRoom::RoomAt({2.4f, 3.2f}), first);
  EXPECT_EQ(DungeonRoom::RoomAt({-4, 0}), apart);
  EXPECT_EQ(DungeonRoom::RoomAt({2, 4}), nullptr);
  EXPECT_EQ(DungeonRoom::RoomAt({3, 3}), nullptr);

  // The index follows the rooms: one leaves, one moves.
  engine::DestroyImmediate(&first->gameObject());
  EXPECT_EQ(DungeonRoom::RoomAt({2, 3}), second);
  // The move is made on the transform alone, with no call to the room list, so the lookup has to
  // notice it by itself.
  apart->transform().SetPosition({5, 5, 0});
  EXPECT_EQ(DungeonRoom::RoomAt({-4, 0}), nullptr);
  EXPECT_EQ(DungeonRoom::RoomAt({5, 5}), apart);
  // A room off the whole grid is still found from the neighbouring cell.
  apart->transform().SetPosition({5.4f, 5, 0});
  // The room's x of 5.4 rounds to 5 and the point's 5.8 rounds to 6, so they fall into different
  // cells although they are only 0.4 apart.
  EXPECT_EQ(DungeonRoom::RoomAt({5.8f, 5}), apart);
}

TEST_F(DungeonRoomTest, AWallOnEitherSideOfAPassageClosesItForBothRooms) {
  DungeonRoom* west = Room({0, 0});
  DungeonRoom* east = Room({1, 0});
  DungeonRoom* north = Room({0, 1});
  // The flag is set on the east room alone, and yet the west room's right side must close too.
  east->leftBlocked = true;
  Refresh();
  EXPECT_FALSE(west->right);
  EXPECT_FALSE(east->left);
  EXPECT_TRUE(west->up);
  EXPECT_TRUE(north->down);
  EXPECT_FALSE(west->left) << "the edge of the map never opens";
  EXPECT_FALSE(west->down);

  // The second refresh has to work in both directions: it closes the passage to the north and
  // opens the one whose wall has been taken away.
  west->upBlocked = true;
  east->leftBlocked = false;
  Refresh();
  EXPECT_FALSE(north->down);
  EXPECT_TRUE(west->right);
  EXPECT_TRUE(east->left);
}

TEST_F(DungeonRoomTest, EveryShapeHasItsIndexAndOnlyUpSharesNonesSprite) {
  struct Case {
    bool left, right, up, down;
    int index;
  };
  // The sixteen combinations of four sides give fifteen indices, because no opening and up alone
  // both map to 0.
  const Case cases[] = {
      {false, false, false, false, 0}, {false, false, true, false, 0}, {false, false, false, true, 1},
      {false, true, false, false, 2},  {true, false, false, false, 3}, {false, false, true, true, 4},
      {true, true, false, false, 5},   {false, true, true, false, 6},  {false, true, false, true, 7},
      {true, false, false, true, 8},   {true, false, true, false, 9},  {false, true, true, true, 10},
      {true, true, false, true, 11},   {true, false, true, true, 12},  {true, true, true, false, 13},
      {true, true, true, true, 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DungeonRoomSelector::ShapeIndex(c.left, c.right, c.up, c.down), c.index)
        << c.left << c.right << c.up << c.down;
  }
}

TEST_F(DungeonRoomTest, ChoosingASpriteTakesTheShapeFromOneOfTheThreeVariants) {
  auto* spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  std::vector<engine::SpritePtr>* variants[] = {&spawner->roomSprites, &spawner->roomSprites2, &spawner->roomSprites3};
  for (auto* variant : variants) {
    // Each sprite is a separate object, so comparing pointers tells both the shape and the
    // variant.
    for (int i = 0; i < DungeonRoomSelector::kRoomShapes; ++i) variant->push_back(std::make_shared<engine::Sprite>());
  }
  DungeonRoom* lone = Room({0, 0});
  // The room below leaves lone with a single open side, down, which is index 1.
  DungeonRoom* below = Room({0, -1});
  engine.RunFrames(1);
  lone->ChooseSprite();
  const engine::SpritePtr chosen = lone->GetComponent<engine::SpriteRenderer>()->sprite;
  // The variant is not fixed, so index 1 of any of the three lists is accepted.
  const bool downShape = chosen == spawner->roomSprites[1] || chosen == spawner->roomSprites2[1] ||
                         chosen == spawner->roomSprites3[1];
  EXPECT_TRUE(downShape);
  // The selector finds the spawner by itself; the test does not assign it.
  EXPECT_TRUE(below->GetComponent<DungeonRoomSelector>()->dungeonSpawner);
}

TEST_F(DungeonRoomTest, ARevealedRoomFadesInOverEightTenthsOfASecond) {
  DungeonRoom* room = Room({0, 0});
  engine.RunFrames(1);
  auto* sprite = room->GetComponent<engine::SpriteRenderer>();
  sprite->color = {1, 1, 1, 0};
  engine.RunSeconds(0.4f);
  // A full fade takes 0.8 seconds, so alpha rises by 1.25 a second and stands at 0.5 after 0.4.
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
  engine.RunSeconds(0.45f);
  // After 0.85 seconds the plain sum would be about 1.06; alpha has to stop at 1.
  EXPECT_FLOAT_EQ(sprite->color.a, 1);

  // Off the map's screen it waits.
  room->transform().SetPosition({12, 0, 0});
  sprite->color = {1, 1, 1, 0};
  engine.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

}  // namespace
