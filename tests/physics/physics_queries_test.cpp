#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

class PhysicsQueries : public ::testing::Test {
 protected:
  HeadlessEngine engine;

  static BoxCollider2D* Box(const std::string& name, Vector2 centre, Vector2 size = {1, 1}, float degrees = 0) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(centre);
    go->transform().SetRotationZ(degrees);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }

  static std::vector<std::string> NamesOf(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> names;
    for (Collider2D* c : hits) names.push_back(c->gameObject().name);
    return names;
  }
  static std::vector<std::string> NamesOf(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit2D& h : hits) names.push_back(h.collider->gameObject().name);
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(PhysicsQueries, APointOnSharedEdgesAndCornersLiesInExactlyOneCellAsTheGridSays) {
  Box("sw", {0.5f, 0.5f});
  Box("se", {1.5f, 0.5f});
  Box("nw", {0.5f, 1.5f});
  Box("ne", {1.5f, 1.5f});
  auto* grid = GameObject::Create("grid")->AddComponent<Grid>();
  struct Case {
    Vector2 point;
    const char* cell;
  } cases[] = {
      {{1, 1}, "ne"},        // the corner shared by all four
      {{1, 0.5f}, "se"},     // the edge between sw and se
      {{0.5f, 1}, "nw"},     // the edge between sw and nw
      {{0, 0}, "sw"},        // the outer corner of the block
      {{0.5f, 0.5f}, "sw"},  // a centre
      {{1.999f, 1.999f}, "ne"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll(c.point)), Names{c.cell}) << c.point.x << "," << c.point.y;
    Vector3Int cell = grid->WorldToCell(c.point);
    Vector2 centre = grid->GetCellCenterWorld(cell);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll(centre)), Names{c.cell});
  }
  EXPECT_TRUE(Physics2D::OverlapPointAll({2, 2}).empty());
  EXPECT_TRUE(Physics2D::OverlapPointAll({2, 0.5f}).empty());
  // A ray of zero length is the same question.
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({1, 1}, Vector2::zero())), Names{"ne"});
}

TEST_F(PhysicsQueries, ABoxTurnedByNinetyDegreesStandsUpright) {
  // A 2 by 1 box turned a quarter covers the column x in [0, 1), y in [0, 2).
  auto* bar = Box("bar", {0.5f, 1}, {2, 1}, 90);
  Box("right", {1.5f, 0.5f});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 1.5f})), Names{"bar"});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f})), Names{"bar"});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({1.5f, 0.75f})), Names{"right"});
  Rect bounds = bar->bounds();
  EXPECT_EQ(bounds.xMin(), 0);
  EXPECT_EQ(bounds.xMax(), 1);
  EXPECT_EQ(bounds.yMin(), 0);
  EXPECT_EQ(bounds.yMax(), 2);
  // A turned query box finds it, and not the neighbour its edge touches.
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0.5f, 1}, {2 * 0.98f, 0.98f}, 90)), Names{"bar"});
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({1, 0.5f}, {1.5f, 0.5f}, 0)), (Names{"bar", "right"}));
  // Three quarters is the same shape; an eighth turn reaches into the neighbour.
  bar->transform().SetRotationZ(270);
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0.5f, 1}, {1.96f, 0.98f}, 90)), Names{"bar"});
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0.5f, 1}, {1.96f, 0.98f}, 45)), (Names{"bar", "right"}));
}

TEST_F(PhysicsQueries, BoxesThatOnlyShareAnEdgeOrACornerDoNotOverlap) {
  Box("a", {0.5f, 0.5f});
  struct Case {
    Vector2 centre, size;
    float degrees;
    bool overlaps;
  } cases[] = {
      {{1.5f, 0.5f}, {1, 1}, 0, false},     // shares the right edge
      {{0.5f, -0.5f}, {1, 1}, 0, false},    // shares the bottom edge
      {{1.5f, 1.5f}, {1, 1}, 0, false},     // shares a corner
      {{1.5f, 0.5f}, {1, 1}, 90, false},    // turned a quarter, still edge to edge
      {{1.49f, 0.5f}, {1, 1}, 0, true},     // a hundredth inside
      {{0.5f, 0.5f}, {0.98f, 0.98f}, 0, true},
      {{2, 0.5f}, {2, 0.98f}, 0, false},
  };
  for (const Case& c : cases) {
    bool found = !Physics2D::OverlapBoxAll(c.centre, c.size, c.degrees).empty();
    EXPECT_EQ(found, c.overlaps) << c.centre.x << "," << c.centre.y;
  }
  // A circle that only touches the box does not overlap it either.
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0.5f}, 0.5f), nullptr);
  EXPECT_NE(Physics2D::OverlapCircle({1.5f, 0.5f}, 0.51f), nullptr);
}

TEST_F(PhysicsQueries, HitsComeInCreationOrderAndCastsNearestFirst) {
  Box("third-made-far", {4.5f, 0.5f});
  Box("big", {2.5f, 0.5f}, {5, 1});
  Box("near", {1.5f, 0.5f});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({1.5f, 0.5f})), (Names{"big", "near"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({2.5f, 0.5f}, {5, 0.5f}, 0)), (Names{"third-made-far", "big", "near"}));
  EXPECT_EQ(Physics2D::OverlapCircle({4.5f, 0.5f}, 0.25f)->gameObject().name, "third-made-far");

  auto hits = Physics2D::RaycastAll({-5, 0.5f}, Vector2::right());
  ASSERT_EQ(NamesOf(hits), (Names{"big", "near", "third-made-far"}));
  EXPECT_EQ(hits[0].distance, 5);
  EXPECT_EQ(hits[1].distance, 6);
  EXPECT_EQ(hits[2].distance, 9);
  EXPECT_EQ(hits[0].normal, Vector2::left());
  EXPECT_EQ(hits[0].point, Vector2(0, 0.5f));
  // Equal distances go by creation order; a ray starting inside hits at distance 0.
  hits = Physics2D::RaycastAll({1.5f, 0.5f}, Vector2::right(), 10);
  EXPECT_EQ(NamesOf(hits), (Names{"big", "near", "third-made-far"}));
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].distance, 0);
  EXPECT_EQ(hits[2].distance, 2.5f);
  EXPECT_EQ(hits[2].fraction, 0.25f);
  // The distance limit; a ray sliding along the row's top edge touches no interior.
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({-5, 0.5f}, Vector2::right(), 6)), Names{"big"});
  EXPECT_TRUE(Physics2D::RaycastAll({-5, 1}, Vector2::right()).empty());
  EXPECT_EQ(Physics2D::Raycast({10, 0.5f}, Vector2::left()).collider->gameObject().name, "third-made-far");
}

TEST_F(PhysicsQueries, BoxAndCircleCastsMeetTheFirstColliderAlongTheirWay) {
  Box("wall", {5.5f, 0.5f});
  Box("above", {2.5f, 1.5f});  // the cast slides along its lower edge
  auto hits = Physics2D::BoxCastAll({0.5f, 0.5f}, {1, 1}, 0, Vector2::right(), 20);
  ASSERT_EQ(NamesOf(hits), Names{"wall"});
  EXPECT_FLOAT_EQ(hits[0].distance, 4);
  EXPECT_EQ(hits[0].normal, Vector2::left());
  EXPECT_EQ(hits[0].point, Vector2(4.5f, 0.5f));
  hits = Physics2D::CircleCastAll({0.5f, 0.5f}, 0.5f, Vector2::right(), 20);
  ASSERT_EQ(NamesOf(hits), Names{"wall"});
  EXPECT_FLOAT_EQ(hits[0].distance, 4);
  EXPECT_TRUE(Physics2D::BoxCastAll({0.5f, 0.5f}, {1, 1}, 0, Vector2::right(), 3.5f).empty());
  // Without movement a cast is an overlap test; a turned box cast turns its box.
  EXPECT_EQ(NamesOf(Physics2D::BoxCastAll({5, 0.5f}, {1.5f, 0.5f}, 0, Vector2::zero(), 0)), Names{"wall"});
  EXPECT_EQ(NamesOf(Physics2D::BoxCastAll({2.5f, 0}, {3, 0.5f}, 90, Vector2::zero(), 0)), Names{"above"});
  EXPECT_EQ(NamesOf(Physics2D::CircleCastAll({2.5f, 2}, 0.25f, Vector2::zero(), 0)), Names{"above"});
}

TEST_F(PhysicsQueries, LayersKindsAndLifetimes) {
  auto* box = Box("box", {0.5f, 0.5f});
  auto* ring = GameObject::Create("ring");
  ring->layer = 8;
  ring->transform().SetPosition({0.5f, 0.5f});
  auto* circle = ring->AddComponent<CircleCollider2D>();
  EXPECT_EQ(circle->kind(), Collider2D::Kind::Circle);
  EXPECT_EQ(box->kind(), Collider2D::Kind::Box);
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f})), (Names{"box", "ring"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f}, 1 << 8)), Names{"ring"});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f}, ~(1 << 8))), Names{"box"});

  box->SetEnabled(false);
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f})), Names{"ring"});
  box->SetEnabled(true);
  ring->SetActive(false);
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f})), Names{"box"});
  ring->SetActive(true);
  DestroyImmediate(&box->gameObject());
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f})), Names{"ring"});
}

TEST_F(PhysicsQueries, ShapesFollowTheirTransformsOffsetsAndParents) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  auto* box = child->AddComponent<BoxCollider2D>();
  box->SetOffset({1, 0});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({1.2f, 0})), Names{"child"});
  parent->transform().SetPosition({10, 0});
  EXPECT_TRUE(Physics2D::OverlapPointAll({1.2f, 0}).empty());
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({11.2f, 0})), Names{"child"});
  // The parent's quarter turn swings the offset up; its scale stretches the box.
  parent->transform().SetRotationZ(90);
  parent->transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({10, 2.9f})), Names{"child"});
  EXPECT_TRUE(Physics2D::OverlapPointAll({11.2f, 0}).empty());
  box->SetSize({3, 1});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({10, 4.9f})), Names{"child"});
  EXPECT_TRUE(box->OverlapPoint({10, 4.9f}));
  // A capsule, upright, with round ends.
  auto* pill = GameObject::Create("pill")->AddComponent<CapsuleCollider2D>();
  pill->transform().SetPosition({-5, 0});
  EXPECT_TRUE(pill->OverlapPoint({-5, 0.45f}));
  EXPECT_FALSE(pill->OverlapPoint({-4.76f, 0.45f}));
}

TEST_F(PhysicsQueries, ManyCollidersAcrossAWideAreaAreAllFound) {
  for (int x = -50; x < 50; ++x) {
    for (int y = -20; y < 20; ++y) Box(std::to_string(x) + ":" + std::to_string(y), {x + 0.5f, y + 0.5f});
  }
  Box("floor", {0, -30}, {400, 1});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({-49.5f, 19.5f})), Names{"-50:19"});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({100, -30})), Names{"floor"});
  EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {9.9f, 9.9f}, 0).size(), 100u);
  EXPECT_EQ(Physics2D::RaycastAll({-100, 0.5f}, Vector2::right()).size(), 100u);
  auto diagonal = Physics2D::RaycastAll({-100.5f, -101}, Vector2::one(), 1000, Physics2D::AllLayers);
  EXPECT_EQ(diagonal.front().collider->gameObject().name, "floor");
}

TEST_F(PhysicsQueries, TheWorldMayFirstBeNeededInsideAFrameHook) {
  // The first collider makes the physics world, which adds its own hook while hooks run.
  bool made = false;
  engine.AddFrameHook(FramePhase::Input, [&made] {
    if (!made) Box("late", {0.5f, 0.5f});
    made = true;
  });
  engine.RunFrames(3);
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.5f, 0.5f})), Names{"late"});
}

}  // namespace

namespace {

TEST_F(PhysicsQueries, ARayAlongTheDepthAxisFindsTheCollidersUnderAPointFrontFirst) {
  Box("back", {0, 0}, {2, 2})->transform().SetPosition({0, 0, 5});
  Box("front", {0, 0}, {2, 2})->transform().SetPosition({0, 0, -3});
  Box("beside", {3, 0});
  Box("middle", {0.5f, 0.5f});
  EXPECT_EQ(NamesOf(Physics2D::GetRayIntersectionAll({0.2f, 0.2f, -100}, {0, 0, 1})), (Names{"front", "middle", "back"}));
  // Behind the origin, beyond the distance, or along a ray parallel to the planes: nothing.
  EXPECT_EQ(NamesOf(Physics2D::GetRayIntersectionAll({0.2f, 0.2f, 1}, {0, 0, 1})), (Names{"back"}));
  EXPECT_EQ(NamesOf(Physics2D::GetRayIntersectionAll({0.2f, 0.2f, -100}, {0, 0, 1}, 98)), (Names{"front"}));
  EXPECT_TRUE(Physics2D::GetRayIntersectionAll({0.2f, 0.2f, 0}, {1, 0, 0}).empty());
  // A slanted ray crosses each plane at its own point.
  EXPECT_EQ(NamesOf(Physics2D::GetRayIntersectionAll({4, 0, -1}, {-1, 0, 1})), (Names{"beside"}));
}

}  // namespace
