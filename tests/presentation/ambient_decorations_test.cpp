// Decorations that live by themselves: drifting sprites that wrap around, a light swaying
// between its angles, and a flower that wobbles when a body of the brushing layer enters it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/light_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "presentation/ambient_decorations.h"

namespace presentation_test {
namespace {

class Ambient : public ::testing::Test {
 protected:
  engine::HeadlessEngine engine;
};

TEST_F(Ambient, ADriftingSpriteWrapsAroundWithANewPicture) {
  auto* go = engine::GameObject::Create("Cloud");
  // Starts shortly before the left edge, so that a brief run is enough to cross it.
  go->transform().SetPosition({-7.9f, 0, 0});
  go->AddComponent<engine::SpriteRenderer>();
  auto* item = go->AddComponent<MainMenuItem>();
  item->sprites = {std::make_shared<engine::Sprite>()};
  engine.RunSeconds(0.2f);
  // At 3 units a second to the left, 0.2 s leads from -7.9 to -8.5; the wrap adds 16 and gives
  // about 7.5.
  EXPECT_NEAR(go->transform().position().x, -7.9f - 3 * 0.2f + 16, 0.1f);
  // The wrap changes the height as well, here from 0 to 16.
  EXPECT_NEAR(go->transform().position().y, 16, 1e-4f);
  // With one sprite in the list, whichever way the picture is picked, it has to be this one.
  EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->sprite, item->sprites.front());
}

TEST_F(Ambient, ALightSwaysToItsToAnglesAndBack) {
  auto* go = engine::GameObject::Create("Lantern");
  auto* sway = go->AddComponent<LightFlicker>();
  sway->light2D = go->AddComponent<engine::Light2D>();
  sway->flickAmountX = {-10, 10};
  // One second is the time for one direction: the light passes 0 after 0.5 s, reaches 10 after 1 s
  // and is back at -10 after 2 s.
  sway->time = 1;
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(go->transform().localEulerAngles().x, 0, 0.5f);
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(go->transform().localEulerAngles().x, 10, 0.5f);
  engine.RunSeconds(1);
  // Euler angles may be reported as 350 instead of -10; the remainder brings both to -10.
  EXPECT_NEAR(std::remainder(go->transform().localEulerAngles().x, 360.0f), -10, 0.5f) << "and back";
}

TEST_F(Ambient, AFlowerWobblesOnlyForTheBrushingLayer) {
  auto* flower = engine::GameObject::Create("Flower");
  flower->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  auto* animator = flower->AddComponent<engine::Animator>();
  // Starts switched off, so that its enabled state tells whether the flower has been brushed.
  animator->SetEnabled(false);
  flower->AddComponent<FlowerWobble>();
  // Sends a body through the flower at the origin: from x = -3 at 6 units a second it is at x = 3
  // after one second. Without gravity it keeps its height and cannot miss.
  const auto walker = [&](int layer) {
    auto* go = engine::GameObject::Create("Walker");
    go->layer = layer;
    go->transform().SetPosition({-3, 0, 0});
    go->AddComponent<engine::BoxCollider2D>();
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->velocity = {6, 0};
    return go;
  };
  walker(0);
  engine.RunSeconds(1);
  EXPECT_FALSE(animator->enabled()) << "not of the brushing layer";
  // Takes the same path as the first walker, so only the layer differs. The first one is already
  // past the flower and moving away.
  walker(FlowerWobble::kBrushingLayer);
  engine.RunSeconds(1);
  EXPECT_TRUE(animator->enabled()) << "brushed: it wobbles";
}

}  // namespace
}  // namespace presentation_test
