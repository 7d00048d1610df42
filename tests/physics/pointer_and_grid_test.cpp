/*
 * Feeds pointer samples and world points straight to the code under test, without running a frame.
 * The pointer tests place clickable squares and pass Dispatch a world point with two flags, the
 * press and the release. Each handler appends a line to one file-wide list, so the tests compare
 * both who was called and in what order; the fixture empties that list before each test. The grid
 * tests convert between world points and cells, first with the grid at the origin and then with it
 * moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

std::vector<std::string> heard;

class Clickable : public Cloneable<Clickable>, public ColliderPointerHandler {
 public:
  void OnColliderPressed() override { heard.push_back(gameObject().name + " pressed"); }
  void OnColliderClicked() override { heard.push_back(gameObject().name + " clicked"); }
};

// The box keeps its default size, one unit a side, so a square at (0.5, 0.5) covers 0 to 1 on both
// axes and one at (1.5, 0.5) is its right-hand neighbour.
GameObject* Square(const std::string& name, Vector3 position) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->AddComponent<BoxCollider2D>();
  go->AddComponent<Clickable>();
  return go;
}

class ColliderPointer : public ::testing::Test {
 protected:
  void SetUp() override { heard.clear(); }
  HeadlessEngine engine;
  ColliderPointerInput pointer;
};

TEST_F(ColliderPointer, APressAndAReleaseOverTheSameColliderIsAClick) {
  Square("square", {0.5f, 0.5f, 0});
  Square("item", {0.5f, 0.5f, -1});  // nearer the viewer, over the square
  pointer.Dispatch({0.5f, 0.5f}, true, false);
  pointer.Dispatch({0.6f, 0.4f}, false, false);
  // The pointer has moved since the press but is still inside the item's box: a click depends on
  // the collider, not on the point.
  pointer.Dispatch({0.7f, 0.3f}, false, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"item pressed", "item clicked"}));
}

TEST_F(ColliderPointer, AReleaseElsewhereIsNoClick) {
  Square("left", {0.5f, 0.5f, 0});
  Square("right", {1.5f, 0.5f, 0});
  pointer.Dispatch({0.5f, 0.5f}, true, false);
  pointer.Dispatch({1.5f, 0.5f}, false, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"left pressed"}));
  heard.clear();
  pointer.Dispatch({5, 5}, true, false);  // over nothing
  // The press found no collider, so this release over "left" has nothing to match.
  pointer.Dispatch({0.5f, 0.5f}, false, true);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ColliderPointer, ATapWithinOneFrameIsAPressAndAClickAndEqualDepthsGoToTheNewest) {
  Square("older", {0.5f, 0.5f, 0});
  Square("newer", {0.5f, 0.5f, 0});
  pointer.Dispatch({0.5f, 0.5f}, true, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"newer pressed", "newer clicked"}));
}

TEST_F(ColliderPointer, ADestroyedPressedColliderHearsNothingMore) {
  GameObject* square = Square("square", {0.5f, 0.5f, 0});
  pointer.Dispatch({0.5f, 0.5f}, true, false);
  DestroyImmediate(square);
  pointer.Dispatch({0.5f, 0.5f}, false, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"square pressed"}));
}

class GridLayout : public ::testing::Test {
 protected:
  HeadlessEngine engine;
};

TEST_F(GridLayout, WorldPointsToCellsAndBack) {
  auto* grid = GameObject::Create("grid")->AddComponent<Grid>();
  struct Case {
    Vector3 world;
    Vector3Int cell;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{0.99f, 0.99f, 0}, {0, 0, 0}}, {{1, 1, 0}, {1, 1, 0}},
      {{-0.01f, 0, 0}, {-1, 0, 0}}, {{-1, -1, 0}, {-1, -1, 0}},     {{3.5f, -2.5f, 5}, {3, -3, 0}},
  };
  // Cells round down, not toward zero: x = -0.01 falls in cell -1 and y = -2.5 in cell -3. A world
  // z of 5 still gives cell z 0.
  for (const Case& c : cases) EXPECT_EQ(grid->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
  EXPECT_EQ(grid->GetCellCenterWorld({2, -3, 0}), Vector3(2.5f, -2.5f, 0));
  EXPECT_EQ(grid->CellToWorld({2, -3, 0}), Vector3(2, -3, 0));

  // The grid's object is its origin.
  grid->transform().SetPosition({0.5f, 0, 0});
  // The origin is taken off first: 0.4 - 0.5 = -0.1, which rounds down to cell -1. Going back, the
  // centre of cell 0 is 0.5 + 0.5 = 1.
  EXPECT_EQ(grid->WorldToCell({0.4f, 0.2f, 0}), Vector3Int(-1, 0, 0));
  EXPECT_EQ(grid->GetCellCenterWorld({0, 0, 0}), Vector3(1, 0.5f, 0));
  grid->cellSize = {0, 1, 0};  // a broken size neither crashes nor overflows
  (void)grid->WorldToCell({3, 3, 0});
}

}  // namespace
