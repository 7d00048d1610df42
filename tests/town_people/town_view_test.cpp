// What the player sees of the town: the camera's dead zone and map limits, bridges over the
// water, and the unlock bursts.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/tilemap.h"
#include "platform/testing/headless_engine.h"
#include "town_people/disable_water_tile.h"
#include "town_people/follow_object_camera.h"
#include "town_people/overworld_particle_manager.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The follower sits on the camera object and moves that object's own transform. The hero starts at
// the origin, straight under the camera, which stands at z -10.
class TownCamera : public ::testing::Test {
 protected:
  TownCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    follower = camera->AddComponent<FollowObjectCamera>();
    follower->cameraTransform = &camera->transform();
    // The size is the full extent of the dead zone: 4 by 3 lets an object stray 2 units sideways
    // and 1.5 up or down from the camera's centre before the camera reacts.
    follower->flexibleSize = {4, 3, 1};
    follower->followSpeed = 0.3f;
    hero = GameObject::Create("Hero");
  }
  // Dropping z lets the tests compare with plane positions and ignore the camera's depth of -10.
  [[nodiscard]] Vector2 Camera() const { return Vector2(follower->transform().position()); }

  engine::HeadlessEngine engine;
  FollowObjectCamera* follower = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(TownCamera, AnObjectInsideTheDeadZoneLeavesTheCameraStillAndOneOutsideIsChased) {
  follower->FollowObject(&hero->transform());
  // Just inside both half extents, 1.9 against 2 and 1.4 against 1.5, so a whole second must pass
  // without any movement.
  hero->transform().SetPosition({1.9f, -1.4f, 0});
  engine.RunSeconds(1);
  EXPECT_EQ(Camera(), (Vector2{0, 0}));
  hero->transform().SetPosition({6, 0, 0});
  // With the hero at x 6 the chase ends once the distance is down to 2, which puts the camera at
  // 4. The approach is gradual, so three seconds are allowed and x has a tolerance, while y never
  // had a reason to change and is compared exactly.
  engine.RunSeconds(3);
  EXPECT_NEAR(Camera().x, 4, 0.05f) << "until the hero is back on the dead zone's edge";
  EXPECT_EQ(Camera().y, 0);
}

TEST_F(TownCamera, AViewWiderThanTheMapIsPinnedToItsRightEdge) {
  GameObject* grid = GameObject::Create("Ground");
  auto* map = grid->AddComponent<engine::Tilemap>();
  auto tile = std::make_shared<engine::Tile>();
  // Cells 0 to 3 are filled on both axes. The limits expected below lie half a unit outside the
  // span from 0 to 4, at -0.5 and 4.5, which makes the allowed area 5 units wide.
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) map->SetTile({x, y, 0}, tile);
  }
  follower->myMap = map;
  const FollowObjectCamera::Limits limits = follower->GetLimitsOfTileMap();
  EXPECT_EQ(limits.left, -0.5f);
  EXPECT_EQ(limits.right, 4.5f);
  engine.RunFrames(1);
  const engine::Camera* camera = engine::Camera::main();
  const float hh = camera->visibleOrthographicSize();
  // Half the view's width is half its height times the aspect ratio. When the view is wider than
  // the limits, both sides cannot be respected at once, and the right one wins: the centre is the
  // right limit minus this half width, even if the left side then shows ground beyond the map.
  const float hw = hh * float(camera->pixelWidth()) / float(camera->pixelHeight());
  const Vector2 at = follower->GetCameraPositionOnObject(hero->transform());
  EXPECT_FLOAT_EQ(at.x, limits.right - hw);
  EXPECT_FLOAT_EQ(at.y, limits.top - hh);
}

// At a height of 1080 both results equal a hundredth of the width with the fraction dropped: 1920
// gives 19.2 and so 19, and 2400 gives 24.
TEST(TownCameraDeadZone, TheCursorsDeadZoneFollowsTheScreensShapeInWholeUnits) {
  EXPECT_EQ(FollowObjectCamera::DeadZoneWidth(1920, 1080), 19);
  EXPECT_EQ(FollowObjectCamera::DeadZoneWidth(2400, 1080), 24);
}

// The order matters. The bridge first switches off the water's collider beneath it, then the
// walker and the tree are put on that spot, and only then is the bridge taken up, which must
// restore the collider and clear the walker away.
TEST(Bridge, PickingUpABridgeMovesWhoeverStandsOnTheWaterOffTheMap) {
  engine::HeadlessEngine engine;
  GameObject* water = GameObject::Create("Water");
  water->tag = "Overworld_Water";
  water->transform().SetPosition({0.5f, 0.5f, 0});
  auto* waterCollider = water->AddComponent<engine::BoxCollider2D>();
  GameObject* bridge = GameObject::Create("Bridge");
  bridge->transform().SetPosition({0.5f, 0.5f, 0});
  bridge->AddComponent<engine::BoxCollider2D>()->SetSize({1, 3});
  auto* tiles = bridge->AddComponent<DisableWaterTile>();
  tiles->DisableTile();
  EXPECT_FALSE(waterCollider->enabled()) << "walkers cross";
  GameObject* walker = GameObject::Create("Walker");
  // The layer is what marks an object as a walker. The tree has the same collider at nearly the
  // same place and differs only in lacking this layer.
  walker->layer = DisableWaterTile::kWalkerLayer;
  walker->transform().SetPosition({0.6f, 0.4f, 3});
  walker->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
  GameObject* tree = GameObject::Create("Tree");  // not a walker: it stays
  tree->transform().SetPosition({0.4f, 0.6f, 0});
  tree->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
  tiles->ReEnableTile();
  EXPECT_TRUE(waterCollider->enabled());
  // Only x and y are replaced; the walker's z of 3 is kept.
  EXPECT_EQ(walker->transform().position(), (Vector3{-30, 0, 3}));
  EXPECT_EQ(tree->transform().position(), (Vector3{0.4f, 0.6f, 0}));
}

TEST(UnlockBursts, ThreeSpritesMakeThreeBurstsAtAThirdOfTheRate) {
  engine::HeadlessEngine engine;
  auto* manager = GameObject::Create("Particles")->AddComponent<Overworld_ParticleManager>();
  manager->particlesTransform = &GameObject::Create("Here")->transform();
  GameObject* burst = engine::Templates::Create("Test Burst");
  burst->AddComponent<engine::ParticleSystem>()->emission.rateOverTime = 30;
  manager->newItemParticleSystemPrefab = burst;
  // Three empty sprite pointers are enough, because the test is about the number of bursts and
  // their rate. The prefab's 30 particles a second are shared out, 30 / 3 = 10 for each burst, so
  // the total does not grow with the number of sprites.
  manager->ShowParticles(std::vector<engine::SpritePtr>(3));
  ASSERT_EQ(manager->particleSystems.size(), 3u);
  for (const auto& made : manager->particleSystems) EXPECT_FLOAT_EQ(made->emission.rateOverTime, 10);
  // The burst goes without the manager being told, so its list still has an entry for it when
  // HideParticles walks through.
  engine::DestroyImmediate(&manager->particleSystems[1]->gameObject());
  manager->HideParticles();
  EXPECT_TRUE(manager->particleSystems.empty()) << "a burst destroyed elsewhere is dropped without error";
}

}  // namespace
