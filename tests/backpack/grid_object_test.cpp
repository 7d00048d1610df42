// The cell index: registration with its 0.1 inset, snapping, lookups and neighbourhoods.
#include "backpack/grid_object.h"

#include <gtest/gtest.h>

#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

namespace {

// Checks how shapes claim cells of a shared index and how that index is searched. A shape gathers
// its colliders, then registers its cells with UpdateGridPositions or moves onto the lattice first
// with SnapToGrid; the static lookups read what has been registered. Grid, index and list of
// objects are static, so cases in a loop destroy their shape before the next one is made. Most
// tests register by hand, while one lets the first frame do it.
class GridObjectTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs, although it is declared last, so objects can
  // be created here.
  GridObjectTest() { GridObject::grid = engine::GameObject::Create("Grid")->AddComponent<engine::Grid>(); }

  // A shape with one box collider, registered by hand (no frame has run its Start yet).
  GridObject* Shape(Vector3 at, Vector2 size = {1, 1}, float rotation = 0) {
    auto* go = engine::GameObject::Create("shape");
    go->transform().SetPosition(at);
    go->transform().SetRotationZ(rotation);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* object = go->AddComponent<GridObject>();
    // Has to follow the adding of the box, since the cells are worked out from the colliders
    // gathered here.
    object->GetColliders();
    return object;
  }

  engine::HeadlessEngine engine_;
};

TEST_F(GridObjectTest, InsetDecidesWhetherANeighbourCellIsClaimed) {
  struct Case { float offCentre; size_t cells; };
  // The inset shrinks a unit box to 0.1..0.9 of its cell. Moved by 0.09 it ends at 0.99 and keeps
  // to one cell; moved by 0.11 it ends at 1.01 and claims the next. To the left, -0.11 makes it
  // begin at -0.01, so cell -1 comes first.
  for (Case c : {Case{0.0f, 1}, Case{0.09f, 1}, Case{-0.09f, 1}, Case{0.11f, 2}, Case{-0.11f, 2}}) {
    GridObject* o = Shape({0.5f + c.offCentre, 0.5f, 0});
    o->UpdateGridPositions({0, 0});
    EXPECT_EQ(o->gridPositions.size(), c.cells) << "off centre by " << c.offCentre;
    EXPECT_EQ(o->gridPositions.front(), (Vector2Int{c.offCentre < -0.1f ? -1 : 0, 0}));
    engine::DestroyImmediate(&o->gameObject());
  }
}

TEST_F(GridObjectTest, SnapPutsEvenExtentsOnCornersAndOddOnCentres) {
  struct Case { Vector2 size; float rotation; Vector2 expected; size_t cells; };
  // All start at (0.7, 0.8). An odd extent goes to the centre at 0.5, an even one to the corner at
  // 1. At 90 and 270 degrees the 2 by 1 box stands upright, so the axes swap roles.
  for (Case c : {Case{{1, 1}, 0, {0.5f, 0.5f}, 1}, Case{{2, 1}, 0, {1.0f, 0.5f}, 2},
                 Case{{2, 1}, 90, {0.5f, 1.0f}, 2}, Case{{2, 1}, 270, {0.5f, 1.0f}, 2},
                 Case{{2, 2}, 0, {1.0f, 1.0f}, 4}}) {
    GridObject* o = Shape({0.7f, 0.8f, 0}, c.size, c.rotation);
    o->SnapToGrid();
    EXPECT_EQ(Vector2(o->transform().position()), c.expected) << c.size.x << "x" << c.size.y << " at " << c.rotation;
    EXPECT_EQ(o->gridPositions.size(), c.cells);
    engine::DestroyImmediate(&o->gameObject());
  }
}

TEST_F(GridObjectTest, SnapIsRefusedOutsideTheWorkingRange) {
  for (Vector3 far : {Vector3{-251, 0.5f, 0}, Vector3{1001, 0.5f, 0}, Vector3{0.5f, -251, 0}, Vector3{0.5f, 1001, 0}}) {
    GridObject* o = Shape({0.5f, 0.5f, 0});
    o->SnapToGrid();
    // A snap within range first gives the shape a known cell, so that the refused one can be seen
    // to leave it alone.
    ASSERT_EQ(o->gridPositions, (std::vector<Vector2Int>{{0, 0}}));
    o->transform().SetPosition(far);
    o->SnapToGrid();
    EXPECT_EQ(o->gridPositions, (std::vector<Vector2Int>{{0, 0}})) << "kept its cell";
    EXPECT_EQ(Vector2(o->transform().position()), Vector2(far)) << "did not move";
    engine::DestroyImmediate(&o->gameObject());
  }
}

TEST_F(GridObjectTest, CellsBelowTheOffsetAreNeverStoredAndOutOfRangeLookupsAreEmpty) {
  GridObject* o = Shape({-300.5f, 0.5f, 0}, {2, 1});
  // Registered directly, because a snap this far out would be refused. The inset box spans x
  // -301.4 to -299.6 and touches cells -302, -301 and -300, of which only the last is stored.
  o->UpdateGridPositions({0, 0});
  EXPECT_EQ(o->gridPositions, (std::vector<Vector2Int>{{-300, 0}}));
  EXPECT_TRUE(GridObject::GetItemsAtPosition(Vector2Int{-301, 0}).empty());
  EXPECT_TRUE(GridObject::GetItemsAtPosition(Vector2Int{5000, 0}).empty());
  EXPECT_TRUE(GridObject::GetItemsAtPosition(Vector2Int{-300, 5000}).empty());
  EXPECT_EQ(GridObject::GetItemsAtPosition(Vector2Int{-300, 0}), (std::vector<GridObject*>{o}));
}

TEST_F(GridObjectTest, LookupOfRepeatedCellsNamesEachObjectOnce) {
  GridObject* wide = Shape({1, 0.5f, 0}, {2, 1});
  GridObject* small = Shape({1.5f, 0.5f, 0});
  wide->UpdateGridPositions({0, 0});
  small->UpdateGridPositions({0, 0});
  const std::vector<Vector2Int> cells{{1, 0}, {0, 0}, {1, 0}};
  // Cell (1, 0) is asked for first and holds both shapes, in the order they were registered; the
  // later cells add no name again.
  EXPECT_EQ(GridObject::GetItemsAtPosition(cells), (std::vector<GridObject*>{wide, small}));
}

TEST_F(GridObjectTest, TrialCellsRegisterNothing) {
  GridObject* o = Shape({0.5f, 0.5f, 0}, {2, 1});
  // The trial snaps before it counts: x 3.2 becomes 3, which gives cells 2 and 3. Unsnapped, the
  // inset box would span 2.3 to 4.1 and touch three cells.
  EXPECT_EQ(o->GetGridPositionsAtPosition({3.2f, 2.4f}), (std::vector<Vector2Int>{{2, 2}, {3, 2}}));
  EXPECT_TRUE(o->gridPositions.empty());
  EXPECT_TRUE(GridObject::GetItemsAtPosition(Vector2Int{2, 2}).empty());
}

TEST_F(GridObjectTest, AdjacentVecsRingsAroundTheShape) {
  const std::vector<Vector2Int> one{{0, 0}};
  EXPECT_EQ(GridObject::AdjacentVecs(one, 0, {}, 0), (std::vector<Vector2Int>{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}));
  auto widened = GridObject::AdjacentVecs(one, 0, {}, 1);
  // Four cells at one step and eight at two; the shape's own cell is not among them.
  EXPECT_EQ(widened.size(), 12u);
  for (Vector2Int c : widened) {
    const int taxicab = std::abs(c.x) + std::abs(c.y);
    EXPECT_TRUE(taxicab == 1 || taxicab == 2) << c.x << "," << c.y;
  }
  const std::vector<Vector2Int> two{{0, 0}, {1, 0}};
  for (Vector2Int c : GridObject::AdjacentVecs(two, 0, {}, 0)) EXPECT_FALSE(c == Vector2Int(0, 0) || c == Vector2Int(1, 0));
}

TEST_F(GridObjectTest, AdjacentVecsFollowsTaggedRoads) {
  GridObject* road = Shape({1.5f, 0.5f, 0});
  // The road lies on (1, 0), next to the start cell. With the matching tag the search passes over
  // it and reaches (2, 0); with another tag just the four plain neighbours remain.
  road->type = GridObject::Type::grid;
  road->tagType = GridObject::Tag::path;
  road->UpdateGridPositions({0, 0});
  const std::vector<Vector2Int> start{{0, 0}};
  const GridObject::Tag path[] = {GridObject::Tag::path};
  auto ring = GridObject::AdjacentVecs(start, 1, path, 0);
  EXPECT_NE(std::find(ring.begin(), ring.end(), Vector2Int(2, 0)), ring.end()) << "carried along the road";
  const GridObject::Tag farm[] = {GridObject::Tag::farm};
  EXPECT_EQ(GridObject::AdjacentVecs(start, 1, farm, 0).size(), 4u);
}

TEST_F(GridObjectTest, DisablingLeavesEveryCellAndTheList) {
  GridObject* o = Shape({0.5f, 0.5f, 0});
  o->SnapToGrid();
  ASSERT_FALSE(GridObject::GetItemsAtPosition(Vector2Int{0, 0}).empty());
  o->gameObject().SetActive(false);
  EXPECT_TRUE(GridObject::GetItemsAtPosition(Vector2Int{0, 0}).empty());
  EXPECT_EQ(std::count(GridObject::gridObjects.begin(), GridObject::gridObjects.end(), o), 0);
  // Enabling brings the object back into the list but not into the index; cells need a new
  // registration.
  o->gameObject().SetActive(true);
  EXPECT_TRUE(o->gridPositions.empty()) << "no cells until snapped again";
  EXPECT_EQ(std::count(GridObject::gridObjects.begin(), GridObject::gridObjects.end(), o), 1);
}

TEST_F(GridObjectTest, StartSnapsOntoTheSceneGrid) {
  GridObject* o = Shape({2.3f, 1.6f, 0});
  // Nothing is registered by hand: the first frame runs Start, which moves (2.3, 1.6) to the
  // centre of cell (2, 1).
  engine_.RunFrames(1);
  EXPECT_EQ(o->gridPositions, (std::vector<Vector2Int>{{2, 1}}));
  EXPECT_EQ(Vector2(o->transform().position()), (Vector2{2.5f, 1.5f}));
}

TEST_F(GridObjectTest, LineWalksFromTheStartCell) {
  GridObject* wide = Shape({2, 0.5f, 0}, {2, 1});
  wide->UpdateGridPositions({0, 0});
  // The shape covers cells 1 and 2, and the result holds the centres of just those cells out of
  // the whole line.
  EXPECT_EQ(wide->GetWorldPositionsInLine({0.5f, 0.5f}, {1, 0}, 15), (std::vector<Vector2>{{1.5f, 0.5f}, {2.5f, 0.5f}}));
  // The line meets the shape but names it once, however many of its cells are crossed.
  EXPECT_EQ(GridObject::GetItemsInLine({0.5f, 0.5f}, {1, 0}, 2), (std::vector<GridObject*>{wide}));
  EXPECT_TRUE(GridObject::GetItemsInLine({0.5f, 0.5f}, {-1, 0}, 15).empty());
}

}  // namespace
