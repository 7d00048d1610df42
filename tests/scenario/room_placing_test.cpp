// Placing a room on the floor map of the scene "Game", through the pointer: in the room-placing
// mode a marker follows the pointer over the map's cells, shown only where a new room would join
// one; a press places the room, opening its neighbours towards it, and ends the mode.
#include "map_scene.h"
#include "presentation/map_manager.h"

namespace scenario {
namespace {

class RoomPlacing : public MapScene {
 protected:
  /// The world point of a cell of the map.
  static Vector2 Cell(float x, float y) {
    const engine::Vector3 at = engine::GameObject::FindWithTag("RoomsParent")->transform().TransformPoint({x, y, 0});
    return {at.x, at.y};
  }
  void Point(Vector2 world) {
    input.MovePointer(Screen(world));
    engine.RunFrames(2);
  }
};

TEST_F(RoomPlacing, TheMarkerShowsWhereARoomWouldJoinAndAPressPlacesIt) {
  OpenFloor({"ab"});  // rooms at cells (-3, 0) and (-2, 0)
  auto* map = engine::FindObjectOfType<MapManager>();
  ASSERT_NE(map, nullptr) << "the scene holds the map's mode";
  map->mapMode = MapManager::MapMode::createRoom;  // as an authored event switches it
  Point(Cell(-1, 0));
  Point(Cell(-1, 0));
  ASSERT_TRUE(map->mapSelector);
  EXPECT_TRUE(map->mapSelector->activeSelf()) << "beside room b";
  Point(Cell(-2, 0));
  EXPECT_FALSE(map->mapSelector->activeSelf()) << "on a room";
  input.PressPointer(Screen(Cell(-2, 0)));
  engine.RunFrames(1);
  input.ReleasePointer();
  engine.RunFrames(1);
  EXPECT_EQ(map->mapMode, MapManager::MapMode::createRoom) << "a press on a room places nothing";
  Point(Cell(3, 2));
  EXPECT_FALSE(map->mapSelector->activeSelf()) << "no room beside it";
  Point(Cell(-1, 0));
  rooms['b']->rightBlocked = true;
  input.PressPointer(Screen(Cell(-1, 0)));
  engine.RunFrames(1);
  input.ReleasePointer();
  engine.RunFrames(2);
  EXPECT_EQ(map->mapMode, MapManager::MapMode::move);
  EXPECT_FALSE(map->mapSelector);
  const DungeonRoom* placed = DungeonRoom::RoomAt(Cell(-1, 0));
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed, rooms['b']);
  EXPECT_FALSE(rooms['b']->rightBlocked) << "room b opened towards it";
}

TEST_F(RoomPlacing, APressWhereNoRoomJoinsStillPlacesOne) {
  OpenFloor({"ab"});
  auto* map = engine::FindObjectOfType<MapManager>();
  map->mapMode = MapManager::MapMode::createRoom;
  Point(Cell(3, 3));
  Point(Cell(3, 3));
  ASSERT_TRUE(map->mapSelector);
  EXPECT_FALSE(map->mapSelector->activeSelf());
  input.PressPointer(Screen(Cell(3, 3)));
  engine.RunFrames(1);
  input.ReleasePointer();
  engine.RunFrames(2);
  EXPECT_NE(DungeonRoom::RoomAt(Cell(3, 3)), nullptr);
}

}  // namespace
}  // namespace scenario
