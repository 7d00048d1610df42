// Town walkers on the scene's real path finder, whose answers come a frame after the request:
// early ends, arriving at what the walk is for, given-up waypoints and the reachability test;
// and the tile-map walker's step costs.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/game_object.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/pathfinding/path_requester.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/tilemap.h"
#include "platform/testing/headless_engine.h"
#include "town/overworld_manager.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_follow_path.h"
#include "town_people/overworld_interactive_object.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kWallLayer = 9;

class Walking : public ::testing::Test {
 protected:
  Walking() {
    town = GameObject::Create("Town")->AddComponent<Overworld_Manager>();
    finder = GameObject::Create("Paths")->AddComponent<engine::PathFinder>();
    // A 10 by 10 town of unit nodes over x, y in [0, 10).
    finder->graph.width = 10;
    finder->graph.depth = 10;
    finder->graph.center = {5, 5};
    finder->graph.obstacleLayerMask = 1 << kWallLayer;
    GameObject* object = GameObject::Create("Walker");
    object->transform().SetPosition({0.5f, 0.5f, 0});
    object->AddComponent<engine::PathRequester>();
    walker = object->AddComponent<Overworld_FollowAStarPath>();
    walker->speed = 4;
    walker->target = &GameObject::Create("Goal")->transform();
  }
  void Wall(int x, int y) {
    GameObject* wall = GameObject::Create("Wall");
    wall->layer = kWallLayer;
    wall->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
    wall->AddComponent<engine::BoxCollider2D>();
  }
  void Scan() {
    auto scan = finder->ScanAsync();
    while (scan.MoveNext()) engine.Step();
  }
  Vector2 At() const { return {walker->transform().position().x, walker->transform().position().y}; }
  /// Something to walk to, which records itself as the town's target when used.
  Overworld_InteractiveObject* Sign(Vector2 at, float radius) {
    GameObject* object = GameObject::Create("Sign");
    object->transform().SetPosition({at.x, at.y, 0});
    auto* sign = object->AddComponent<Overworld_InteractiveObject>();
    sign->interactionRadius = radius;
    return sign;
  }

  engine::HeadlessEngine engine;
  Overworld_Manager* town = nullptr;
  engine::PathFinder* finder = nullptr;
  Overworld_FollowAStarPath* walker = nullptr;
};

TEST_F(Walking, AnEarlyEndStopsTwoWaypointsShortAndEndsTheMoveThere) {
  Scan();
  Overworld_InteractiveObject* sign = Sign({9.5f, 9.5f}, 0);
  walker->SetInteraction(sign);
  walker->SetNewPath({6.5f, 0.5f}, 2);
  EXPECT_FALSE(walker->doneSearch);  // answered in a later frame
  ASSERT_TRUE(engine.RunUntil([&] { return walker->reachedDestination; }, 10));
  EXPECT_NEAR(At().x, 4.5f, 0.3f);  // the waypoints at 5.5 and 6.5 left out
  EXPECT_EQ(town->currentTargetForInteraction.get(), sign);
  EXPECT_FALSE(walker->path);
}

TEST_F(Walking, AWalkerInteractsAsSoonAsItsFeetComeWithinTheDestinationsRadius) {
  Scan();
  Overworld_InteractiveObject* sign = Sign({6.5f, 0.5f}, 0.5f);
  walker->SetInteraction(sign);
  walker->SetNewPath({8.5f, 0.5f}, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return walker->reachedDestination; }, 10));
  EXPECT_LT(At().x, 6.5f);
  EXPECT_GT(At().x, 5.9f);
  EXPECT_EQ(town->currentTargetForInteraction.get(), sign);
}

TEST_F(Walking, ASecondWaypointGivenUpInARowEndsTheMove) {
  Scan();
  walker->speed = 0;  // held fast: no waypoint is ever reached
  walker->SetNewPath({8.5f, 0.5f}, 0);
  engine.RunSeconds(1.7f);
  EXPECT_EQ(walker->skippedPoints, 1);
  EXPECT_FALSE(walker->reachedDestination);
  ASSERT_TRUE(engine.RunUntil([&] { return walker->reachedDestination; }, 2));
  EXPECT_EQ(walker->currentWaypoint, 3);  // the start's waypoint reached, the next two given up
}

TEST_F(Walking, APathEndingOneAndAHalfOrMoreFromThePointAskedForIsNoWayThere) {
  for (int x = 6; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) Wall(x, y);
  }
  Scan();
  walker->FindPathwayComplete({8.5f, 5.5f});  // inside the walls: the path ends at x 5.5
  ASSERT_TRUE(engine.RunUntil([&] { return walker->doneSearch; }, 2));
  EXPECT_FALSE(walker->pathSuccess);
  walker->FindPathwayComplete({5.5f, 5.5f});
  ASSERT_TRUE(engine.RunUntil([&] { return walker->doneSearch; }, 2));
  EXPECT_TRUE(walker->pathSuccess);
  EXPECT_EQ(At(), Vector2(0.5f, 0.5f));  // the test does not walk
}

TEST_F(Walking, AskingAgainWhileAnAnswerIsPendingWalksThePendingAnswer) {
  Scan();
  walker->SetNewPath({8.5f, 0.5f}, 0);
  walker->SetNewPath({0.5f, 8.5f}, 0);  // dropped: the first request is still out
  ASSERT_TRUE(engine.RunUntil([&] { return walker->reachedDestination; }, 10));
  EXPECT_NEAR(At().x, 8.5f, 0.3f);
  EXPECT_NEAR(At().y, 0.5f, 0.3f);
}

TEST_F(Walking, TheTileWalkerTakesCollidersForWallsAndPathTilesAtAFifthOfTheCost) {
  GameObject* map = GameObject::Create("Tilemap");
  map->AddComponent<engine::Grid>();
  auto* tiles = map->AddComponent<engine::Tilemap>();
  auto path = std::make_shared<engine::Tile>();
  path->name = "town path corner";
  auto grass = std::make_shared<engine::Tile>();
  grass->name = "grass";
  tiles->SetTile({2, 0, 0}, path);
  tiles->SetTile({3, 0, 0}, grass);
  Wall(4, 0);
  auto* tileWalker = GameObject::Create("Tile walker")->AddComponent<Overworld_FollowPath>();
  tileWalker->tilemap = tiles;
  auto cost = [&](Vector2 at) {
    PathFinding::Location location(at, {}, 0);
    return tileWalker->Acceptable(location, false);
  };
  EXPECT_EQ(cost({2.5f, 0.5f}), 1);
  EXPECT_EQ(cost({3.5f, 0.5f}), 5);
  EXPECT_EQ(cost({4.5f, 0.5f}), -1);
  EXPECT_EQ(cost({600, 0}), -1);  // out of the search's reach
}

}  // namespace
