/*
 * Checks path requests, grid scans and nearest-node lookups on a small town graph in a headless
 * engine. Walls are colliders on one layer, and a scan turns them into blocked nodes, so each test
 * places its walls first and scans afterwards. A request goes from the walker to the finder and is
 * answered through a callback in a later frame, never inside the call itself. The tests therefore
 * step the engine by hand between asking and checking.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/pathfinding/path_requester.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// The graph's obstacle mask is built from this layer and Wall puts its objects on it; the two must
// agree, or the walls would not block.
constexpr int kWallLayer = 9;

class PathFinding : public ::testing::Test {
 protected:
  HeadlessEngine engine;
  PathFinder* finder = nullptr;
  PathRequester* walker = nullptr;

  // Sets up the graph without scanning it, so that a test can still place walls or change the
  // size. Node (x, y) has its centre at (x + 0.5, y + 0.5).
  void SetUp() override {
    auto* town = GameObject::Create("town");
    finder = town->AddComponent<PathFinder>();
    // A 10 by 10 graph of unit nodes over x, y in [0, 10).
    finder->graph.width = 10;
    finder->graph.depth = 10;
    finder->graph.center = {5, 5};
    finder->graph.obstacleLayerMask = 1 << kWallLayer;
    walker = GameObject::Create("walker")->AddComponent<PathRequester>();
  }

  // Fills node (x, y) with a box on its centre. The graph learns of it only at the next scan.
  static void Wall(int x, int y) {
    auto* go = GameObject::Create("wall");
    go->layer = kWallLayer;
    go->transform().SetPosition({x + 0.5f, y + 0.5f});
    go->AddComponent<BoxCollider2D>();
  }

  // Drives a scan to its end, one engine frame for each step. The finder must report scanning as
  // soon as ScanAsync returns, before the first step is taken.
  void Scan() {
    auto scan = finder->ScanAsync();
    EXPECT_TRUE(finder->isScanning());
    int frames = 0;
    while (scan.MoveNext()) {
      engine.Step();
      ++frames;
    }
    EXPECT_FALSE(finder->isScanning());
    EXPECT_GE(frames, 1);
  }
};

TEST_F(PathFinding, APathIsAnsweredOneFrameAfterTheRequest) {
  // Blocks the nodes (5, 0) to (5, 8) and leaves (5, 9) as the only way across.
  for (int y = 0; y < 9; ++y) Wall(5, y);  // a wall with a gap at the top
  Scan();
  std::optional<Path> answer;
  int answeredOnFrame = -1;
  int askedOnFrame = Time::frameCount();
  walker->StartPath({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0}, [&](const Path& p) {
    answer = p;
    answeredOnFrame = Time::frameCount();
  });
  // Nothing may be answered inside StartPath, even though the graph is ready.
  EXPECT_FALSE(walker->IsDone());
  EXPECT_FALSE(answer);
  engine.Step();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answeredOnFrame, askedOnFrame + 1);
  EXPECT_TRUE(walker->IsDone());
  EXPECT_FALSE(answer->error());
  ASSERT_GE(answer->vectorPath.size(), 2u);
  EXPECT_EQ(answer->vectorPath.front(), Vector3(1.5f, 1.5f, 0));
  EXPECT_EQ(answer->vectorPath.back(), Vector3(8.5f, 1.5f, 0));
  // Around the wall through the gap at y = 9, one node at a time.
  bool throughGap = false;
  for (size_t i = 0; i < answer->vectorPath.size(); ++i) {
    Vector3 p = answer->vectorPath[i];
    // Exact comparison works here because node centres end in .5, which a float holds exactly.
    EXPECT_FALSE(p.x == 5.5f && p.y < 9);
    throughGap |= p == Vector3(5.5f, 9.5f, 0);
    if (i > 0) {
      // A diagonal step is about 1.41 long and passes, while skipping a node in a straight line
      // would be 2.
      EXPECT_LE(Vector3::Distance(p, answer->vectorPath[i - 1]), 1.5f);
    }
  }
  EXPECT_TRUE(throughGap);
}

TEST_F(PathFinding, AnUnreachableGoalIsAnError) {
  for (int y = 0; y < 10; ++y) Wall(5, y);  // the wall closes the town in two halves
  Scan();
  std::optional<Path> answer;
  walker->StartPath({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0}, [&](const Path& p) { answer = p; });
  engine.Step();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->error());
  // A failed search gives no partial path, only a reason in errorLog.
  EXPECT_TRUE(answer->vectorPath.empty());
  EXPECT_FALSE(answer->errorLog.empty());
}

TEST_F(PathFinding, RequestsWaitForAScanAndANewRequestReplacesTheOld) {
  Scan();
  // Placed after the scan, so the graph still takes (3, 3) for walkable. Only the second scan can
  // block it, and a request answered before that scan would end inside the wall.
  Wall(3, 3);
  int answers = 0;
  std::optional<Path> last;
  // This callback only counts. Had the replaced request been answered too, the total would be 2.
  walker->StartPath({0.5f, 0.5f, 0}, {9.5f, 9.5f, 0}, [&](const Path&) { ++answers; });
  walker->StartPath({0.5f, 0.5f, 0}, {3.5f, 3.5f, 0}, [&](const Path& p) {
    ++answers;
    last = p;
  });
  // Nobody steps the returned scan here; the frames of RunUntil must carry it to its end.
  finder->ScanAsync();
  engine.RunUntil([&] { return walker->IsDone(); });
  EXPECT_EQ(answers, 1);
  ASSERT_TRUE(last && !last->error());
  // The goal stands in the new wall: the path ends at the nearest walkable node.
  EXPECT_NE(last->vectorPath.back(), Vector3(3.5f, 3.5f, 0));
  // The four nodes beside the wall have centres exactly 1 away; a diagonal neighbour, at about
  // 1.41, would be too far.
  EXPECT_LE(Vector3::Distance(last->vectorPath.back(), {3.5f, 3.5f, 0}), 1.0f);
}

TEST_F(PathFinding, NearestNodes) {
  Wall(0, 0);
  Scan();
  // The point is rounded down to its node, 4.2 to 4 and 7.9 to 7, and the position returned is
  // that node's centre.
  NearestNode inside = finder->GetNearest({4.2f, 7.9f, 0});
  ASSERT_TRUE(inside.found);
  EXPECT_EQ(inside.node, Vector2Int(4, 7));
  EXPECT_EQ(inside.position, Vector3(4.5f, 7.5f, 0));
  // With false the wall itself may be returned; by default the search moves on to a walkable node.
  EXPECT_EQ(finder->GetNearest({0.5f, 0.5f, 0}, false).node, Vector2Int(0, 0));
  // The centre of (0, 1) is about 1.005 away and that of (1, 0) is 1.1, so the small step to the
  // left decides between them.
  NearestNode aside = finder->GetNearest({0.4f, 0.5f, 0});  // (0, 0) is a wall
  EXPECT_EQ(aside.node, Vector2Int(0, 1));
  // A point off the graph is drawn to the nearest edge: x = -20 becomes column 0 and y stays in
  // row 4.
  EXPECT_EQ(finder->GetNearest({-20, 4.5f, 0}).node, Vector2Int(0, 4));  // off the graph
}

TEST_F(PathFinding, AGraphLargerThanOneFrameSliceScansOverSeveralFrames) {
  finder->graph.width = 100;
  finder->graph.depth = 50;
  // Steps the scan by hand instead of calling Scan, to collect the progress before each frame.
  auto scan = finder->ScanAsync();
  std::vector<float> reports;
  while (scan.MoveNext()) {
    reports.push_back(scan.progress());
    engine.Step();
  }
  // 100 by 50 makes 5000 nodes, and the scan needs at least one step for each full slice of them.
  EXPECT_GE(reports.size(), size_t(5000 / PathFinder::kNodesPerFrame));
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  // The last node in both directions is walkable, so the scan got as far as the far corner.
  EXPECT_TRUE(finder->graph.IsWalkable({99, 49}));
}

}  // namespace
