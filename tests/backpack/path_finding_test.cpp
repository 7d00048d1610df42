// Grid path finding: the direction table, breadth-first and ranked paths, flood fills, the item
// search and the 2000-round limit.
#include "backpack/path_finding.h"

#include <gtest/gtest.h>

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"

using engine::Vector2;
using Location = PathFinding::Location;

namespace {

// Admits any place at any distance. With it a search has no edge to run into, so the goal, the
// distance or the round limit has to end it.
const auto kOpen = [](Location&, bool) { return true; };
constexpr std::string_view kEightWays[] = {"e", "w", "n", "s", "ne", "nw", "se", "sw"};

TEST(PathFindingTable, DirectionsAreFilledInCompassOrderAndSearchedEastWestNorthSouth) {
  std::vector<std::string> names;
  for (const auto& [name, step] : PathFinding::directionLookup) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"n", "s", "e", "w", "ne", "nw", "se", "sw"}));
  EXPECT_EQ(std::vector<std::string_view>(PathFinding::kDefaultDirections.begin(), PathFinding::kDefaultDirections.end()),
            (std::vector<std::string_view>{"e", "w", "n", "s"}));
  struct Case { std::string_view name; Vector2 step; };
  // An unknown name such as "up" gives no step, so the position comes back unchanged.
  for (Case c : {Case{"n", {0, 1}}, Case{"sw", {-1, -1}}, Case{"ne", {1, 1}}, Case{"up", {0, 0}}}) {
    EXPECT_EQ(PathFinding::SearchDirection({3, 3}, c.name), Vector2(3, 3) + c.step) << c.name;
  }
}

TEST(PathFindingPaths, StartOnAnEndNeedsNoTest) {
  std::vector<Vector2> path{{9, 9}};
  int tests = 0;
  EXPECT_TRUE(PathFinding::FindPath(Vector2{1, 1}, Vector2{1, 1}, [&](Location&, bool) { return ++tests, true; }, path));
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(tests, 0);
}

TEST(PathFindingPaths, PathEndsBeforeTheGoalAndTheGoalIsRemembered) {
  std::vector<Vector2> path;
  ASSERT_TRUE(PathFinding::FindPath(Vector2{0, 0}, Vector2{2, 0}, kOpen, path));
  EXPECT_EQ(path, (std::vector<Vector2>{{0, 0}, {1, 0}}));
  EXPECT_EQ(PathFinding::endingPosition, (Vector2{2, 0}));
}

TEST(PathFindingPaths, GivesUpAfterTwoThousandRounds) {
  engine::LogCapture log;
  std::vector<Vector2> path;
  // endingPosition is shared between searches, so a known value is put in to show that a failed
  // search leaves it alone. The goal lies 1000 straight steps away, and the rounds run out long
  // before that.
  PathFinding::endingPosition = {7, 7};
  EXPECT_FALSE(PathFinding::FindPath(Vector2{0, 0}, Vector2{500, 500}, kOpen, path));
  EXPECT_EQ(log.Count("Too many loops! Pathfinding stopped!"), 1);
  EXPECT_EQ(PathFinding::endingPosition, (Vector2{7, 7})) << "untouched at the limit";
}

TEST(PathFindingPaths, APlaceIsEnteredAgainWithFewerStrikes) {
  // Straight east from (0,0) to (3,0) crosses a blocked room at (1,0) for a strike; the strike-free
  // detour through (1,1) reaches (2,1) later, and the search still enters it.
  std::vector<std::pair<Vector2, int>> entered;
  auto test = [&](Location& at, bool) {
    if (at.position.y < 0 || at.position.y > 1 || at.position.x < 0 || at.position.x > 3) return false;
    // The place is taken by reference, so the strike added here stays with it and is carried on to
    // the places entered from it.
    if (at.position == Vector2{1, 0}) at.strikeNumber++;
    // Refusing (2, 0) without a strike keeps the strike-free detour out of the bottom row there.
    // It has to go (0, 1), (1, 1), (2, 1), and the last of these has already been entered from (2,
    // 0) by the route with the strike.
    if (at.position == Vector2{2, 0} && at.strikeNumber == 0) return false;
    entered.emplace_back(at.position, at.strikeNumber);
    return true;
  };
  std::vector<Vector2> path;
  const std::string_view eastThenNorth[] = {"e", "n", "s"};
  ASSERT_TRUE(PathFinding::FindPath(Vector2{0, 0}, Vector2{3, 1}, test, path, eastThenNorth));
  int visitsOf21 = 0;
  for (const Location& l : PathFinding::storedLocationsTried) visitsOf21 += l.position == Vector2{2, 1};
  EXPECT_EQ(visitsOf21, 2) << "first with a strike, again without";
}

TEST(PathFindingPaths, RankedSearchChargesSixForADiagonalStep) {
  // With cost 0 a diagonal first step ranks 6 and waits behind the straight one.
  const std::string_view diagonalFirst[] = {"ne", "e"};
  std::vector<Vector2> path;
  // Both ways to (2, 1) take one diagonal and one straight step. Although "ne" is listed first,
  // (1, 1) ranks 6 and (1, 0) ranks lower, so the search goes on from (1, 0) and reaches the goal
  // by the diagonal.
  ASSERT_TRUE(PathFinding::FindPathRanked({0, 0}, {2, 1}, [](Location&, bool) { return 0; }, path, diagonalFirst));
  EXPECT_EQ(path, (std::vector<Vector2>{{0, 0}, {1, 0}}));
  // A start on the goal succeeds although the cost function returns -1, and the path left by the
  // search before is emptied.
  ASSERT_TRUE(PathFinding::FindPathRanked({0, 0}, {0, 0}, [](Location&, bool) { return -1; }, path, kEightWays));
  EXPECT_TRUE(path.empty());
}

TEST(PathFindingPaths, SortByRankKeepsTiesInOrder) {
  std::vector<Location> open(3);
  open[0].rankValue = 5, open[0].position = {0, 0};
  open[1].rankValue = 1, open[1].position = {1, 0};
  open[2].rankValue = 5, open[2].position = {2, 0};
  auto sorted = PathFinding::SortByRank(open);
  EXPECT_EQ(sorted[0].position, (Vector2{1, 0}));
  EXPECT_EQ(sorted[1].position, (Vector2{0, 0}));
  EXPECT_EQ(sorted[2].position, (Vector2{2, 0}));
}

TEST(PathFindingFills, DistanceZeroReportsTheStartAndItsNeighbours) {
  std::vector<Location> found;
  // (0.4, 2.6) is rounded to (0, 3). The distance limits which places are searched from, not which
  // are reported, so at 0 the start's neighbours still appear, in the order e, w, n, s.
  PathFinding::FindAvailableSpaces({0.4f, 2.6f}, 0, kOpen, found);
  std::vector<Vector2> at;
  for (const Location& l : found) at.push_back(l.position);
  EXPECT_EQ(at, (std::vector<Vector2>{{0, 3}, {1, 3}, {-1, 3}, {0, 4}, {0, 2}}));
}

TEST(PathFindingFills, RandomGrowthCountsTheStartAndChecksAfterAdding) {
  std::vector<Location> found;
  PathFinding::FindRandomConnectedSpaces({0, 2.65f}, 10, [](Location&) { return true; }, found, 1);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].position, (Vector2{0, 3}));
}

TEST(PathFindingFills, FillStopsAtTheLimitKeepingWhatItFound) {
  engine::LogCapture log;
  std::vector<Location> found;
  PathFinding::FindAvailableSpaces({0, 0}, 100000, kOpen, found);
  EXPECT_EQ(log.Count("Too many loops! Pathfinding stopped!"), 1);
  EXPECT_GT(found.size(), 2000u);
}

// Item sets the position and the collider size before it registers the cells, since the cells
// follow from both. ItemAt then finds an item by a place it covers, and gives null where there is
// none.
class ItemSearchTest : public ::testing::Test {
 protected:
  engine::Transform* Item(Vector2 at, Vector2 size = {1, 1}) {
    auto* go = engine::GameObject::Create("item");
    go->transform().SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    go->AddComponent<ItemMovement>();
    auto* cells = go->AddComponent<GridObject>();
    cells->GetColliders();
    cells->UpdateGridPositions({0, 0});
    return &go->transform();
  }
  static engine::Transform* ItemAt(Location& l) {
    for (GridObject* o : GridObject::GetItemsAtPosition(l.position)) return &o->transform();
    return nullptr;
  }
  engine::HeadlessEngine engine_;
};

TEST_F(ItemSearchTest, FindsTheStartingItemFirstThenEachReachableItemOnce) {
  // The start covers two cells, x from 0 to 2, and is still listed once. The next item begins at x
  // = 2 with the far one above it, while the last begins at x = 6, with nothing between 3 and 6 to
  // step on.
  engine::Transform* start = Item({1, 0.5f}, {2, 1});
  engine::Transform* next = Item({2.5f, 0.5f});
  engine::Transform* far = Item({2.5f, 1.5f});
  Item({6.5f, 0.5f});  // beyond a gap: not reached
  auto found = PathFinding::SearchForItems(start, {0.5f, 0.5f}, 10, ItemAt, ItemAt);
  std::vector<engine::Transform*> order;
  for (const auto& f : found) order.push_back(f.t.get());
  EXPECT_EQ(order, (std::vector<engine::Transform*>{start, next, far}));
}

TEST_F(ItemSearchTest, AtTheLimitReturnsWhatWasFoundSoFar) {
  engine::Transform* start = Item({0.5f, 0.5f});
  engine::LogCapture log;
  // Naming the start for any place asked about leaves the search no gap to stop at, so the round
  // limit ends it. The result stays at one entry because the same item isn't listed twice.
  auto everywhere = [&](Location&) { return start; };
  auto found = PathFinding::SearchForItems(start, {0.5f, 0.5f}, 100000, everywhere, ItemAt);
  EXPECT_EQ(log.Count("Too many loops! Pathfinding stopped!"), 1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].t.get(), start);
}

TEST_F(ItemSearchTest, OpenGridSpaceWantsTheBagAreaWithoutASquare) {
  auto* square = engine::GameObject::Create("square");
  square->tag = "GridSquare";
  square->transform().SetPosition({0, 0.5f, 0});
  square->AddComponent<engine::BoxCollider2D>();
  struct Case { Vector2 at; bool open; bool here; };
  // (2, 2) and (6, 2) both lack a square, yet just the first is open: having no square isn't
  // enough, the place must lie in the bag area too.
  for (Case c : {Case{{0, 0.25f}, false, true}, Case{{2, 2}, true, false},
                 Case{{6, 2}, false, false}}) {
    Location l(c.at, {}, 0);
    EXPECT_EQ(PathFinding::OpenGridSpace(l), c.open) << c.at.x << "," << c.at.y;
    EXPECT_EQ(PathFinding::GridSpaceHere(l, false), c.here) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
