/*
 * Runs whole simulations in a headless engine and checks where bodies end up, how fast they move
 * and which contacts they report. Each test builds its scene from objects with colliders and
 * bodies, lets simulated time pass, then reads transforms, velocities and overlap queries.
 * Expected positions come from plain geometry, such as a floor's top plus a ball's radius, while
 * tolerances leave room for motion being worked out in steps. A listener component records
 * collisions where their order and direction matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// Keeps one name and one normal per collision entered, at matching indices, so a test can tell
// which normal belongs to which collider.
class Listener : public Cloneable<Listener>, public CollisionHandler2D {
 public:
  std::vector<std::string> heard;
  std::vector<Vector2> normals;
  void OnCollisionEnter2D(const Collision2D& collision) override {
    heard.push_back(collision.collider->gameObject().name);
    normals.push_back(collision.GetContact(0).normal);
  }
};

class RigidBodies : public ::testing::Test {
 protected:
  HeadlessEngine engine;
};

TEST_F(RigidBodies, AFallingBodyLandsOnAStaticBoxAndRestsThere) {
  auto* floor = GameObject::Create("floor");
  floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});  // top at y = 0.5
  auto* crate = GameObject::Create("crate");
  crate->transform().SetPosition({0.25f, 5});
  crate->AddComponent<BoxCollider2D>();
  auto* body = crate->AddComponent<Rigidbody2D>();

  engine.RunSeconds(0.3f);
  float fallen = 5 - crate->transform().position().y;
  // Half of 9.81 times 0.3 squared is about 0.44. The speed by then is near 9.81 * 0.3 = 2.9
  // downward, well past the -2 asked for below.
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.3f * 0.3f, 0.1f);  // free fall so far
  EXPECT_LT(body->velocity.y, -2.0f);

  engine.RunSeconds(3);
  EXPECT_NEAR(crate->transform().position().y, 1.0f, 1e-3f);  // its bottom on the floor's top
  EXPECT_FLOAT_EQ(crate->transform().position().x, 0.25f);
  EXPECT_NEAR(body->velocity.y, 0, 0.2f);
  // Resting on the floor is touching it, not overlapping it.
  EXPECT_TRUE(Physics2D::OverlapBoxAll({0.25f, 1}, {0.98f, 0.98f}, 0).size() == 1u);
}

TEST_F(RigidBodies, AFastBodyDoesNotPassThroughAThinFloor) {
  GameObject::Create("floor")->AddComponent<BoxCollider2D>()->SetSize({10, 0.1f});
  auto* ball = GameObject::Create("ball");
  ball->transform().SetPosition({0, 3});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  ball->AddComponent<Rigidbody2D>()->velocity = {0, -60};
  // At 60 units a second the ball covers 0.6 in a hundredth of a second, six times the floor's
  // thickness, so checking overlaps only at the end of a step could miss the floor. It must stop
  // at the floor's top, 0.05, plus its radius, 0.25.
  engine.RunSeconds(1);
  EXPECT_NEAR(ball->transform().position().y, 0.3f, 1e-3f);
}

TEST_F(RigidBodies, GravityScaleAndBodyTypesDecideHowBodiesMove) {
  auto* number = GameObject::Create("number");
  auto* rising = number->AddComponent<Rigidbody2D>();
  rising->gravityScale = 0;
  rising->velocity = {0, 3};
  auto* lamp = GameObject::Create("lamp");
  // Gravity is left on for the lamp, so only its body type keeps it at the origin.
  lamp->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
  auto* platform = GameObject::Create("platform");
  auto* slider = platform->AddComponent<Rigidbody2D>();
  slider->bodyType = RigidbodyType2D::Kinematic;
  slider->velocity = {1, 0};
  platform->AddComponent<BoxCollider2D>();
  // The wall spans x from 0.5 to 1.5 and the platform starts with its right side at 0.5. They
  // touch from the outset, and the platform ends up squarely on top of the wall.
  GameObject::Create("wall")->AddComponent<BoxCollider2D>()->transform().SetPosition({1, 0});

  engine.RunSeconds(1);
  EXPECT_NEAR(number->transform().position().y, 3, 0.07f);
  EXPECT_EQ(lamp->transform().position(), Vector3::zero());
  EXPECT_NEAR(platform->transform().position().x, 1, 0.03f);  // kinematic: walls do not stop it
  EXPECT_FLOAT_EQ(slider->velocity.x, 1);
}

TEST_F(RigidBodies, ASpinningBodyTurnsItsCollider) {
  auto* stick = GameObject::Create("stick");
  stick->transform().SetPosition({0, 0});
  stick->AddComponent<BoxCollider2D>()->SetSize({4, 0.2f});
  auto* body = stick->AddComponent<Rigidbody2D>();
  // With no gravity and no drag the stick stays at the origin and turns at a steady 90 degrees a
  // second, a quarter turn in the second that is run.
  body->gravityScale = 0;
  body->angularDrag = 0;
  body->angularVelocity = 90;
  engine.RunSeconds(1);
  EXPECT_NEAR(stick->transform().rotationZ(), 90, 2);
  // The stick is 4 long and 0.2 thick, so upright it reaches y = 2 and covers (0, 1.8), while
  // (1.8, 0), which it covered at the start, is now free. Even 2 degrees off, its middle line
  // passes only about 0.06 from the point, inside the half thickness of 0.1.
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 1.8f}).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapPointAll({1.8f, 0}).empty());
}

TEST_F(RigidBodies, ABallOnTheDropBoardHearsEachPegOnceAndFallsThroughTheSlotIntoTheFloor) {
  auto peg = [](const char* name, Vector2 at) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    return go->AddComponent<Listener>();
  };
  Listener* top = peg("top peg", {0, 2});
  auto* floor = GameObject::Create("floor");
  floor->transform().SetPosition({0, -3});
  floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});
  auto* slot = GameObject::Create("slot");
  slot->transform().SetPosition({0, -2});
  auto* slotBox = slot->AddComponent<BoxCollider2D>();
  slotBox->SetSize({10, 1});
  slotBox->isTrigger = true;

  auto* ball = GameObject::Create("ball");
  // The ball starts 0.05 to the right of the peg's centre, so it strikes the peg off centre and is
  // turned to the right. Straight above the peg, the normal would have no sideways part to check.
  ball->transform().SetPosition({0.05f, 4});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  auto* listener = ball->AddComponent<Listener>();
  auto* body = ball->AddComponent<Rigidbody2D>();
  body->velocity = {0, -2};
  body->gravityScale = 0.9f;

  engine.RunSeconds(4);
  // It glanced off the peg (heard once on both sides), passed the trigger and rests on the floor.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"top peg", "floor"}));
  EXPECT_EQ(top->heard, std::vector<std::string>{"ball"});
  ASSERT_EQ(listener->normals.size(), 2u);
  EXPECT_GT(listener->normals[0].x, 0);  // pushed to the right, away from the peg
  EXPECT_EQ(listener->normals[1], Vector2::up());
  // Each side gets the normal that points from the other collider toward itself, so the two are
  // exact opposites.
  EXPECT_EQ(top->normals[0], -listener->normals[0]);
  // The floor's top is at -3 + 0.5 = -2.5, and the ball's radius adds 0.2.
  EXPECT_NEAR(ball->transform().position().y, -2.3f, 1e-3f);
  auto at = Physics2D::OverlapPointAll(ball->transform().position());
  EXPECT_EQ(at.size(), 2u);  // the ball and the slot it lies in
  EXPECT_TRUE(std::find(at.begin(), at.end(), slotBox) != at.end());
}

TEST_F(RigidBodies, ABodyBouncesByTheLivelierMaterialAndComesToRest) {
  struct Case {
    const char* name;
    std::optional<float> ball;   // the ball's body
    std::optional<float> floor;  // the floor's collider
    // Height goes with the square of speed, so a bounciness of 0.5 returns 0.25 of the drop and
    // 0.8 returns 0.64. With 0.3 against 0.8 the larger one counts, which again gives 0.64.
    float rebound;               // of the height it fell
  };
  const Case cases[] = {
      {"no material", std::nullopt, std::nullopt, 0},
      {"the ball's body", 0.5f, std::nullopt, 0.25f},
      {"the floor's collider", std::nullopt, 0.8f, 0.64f},
      {"the livelier of the two", 0.3f, 0.8f, 0.64f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* floor = GameObject::Create("floor");
    auto* floorBox = floor->AddComponent<BoxCollider2D>();
    floorBox->SetSize({10, 1});  // top at y = 0.5
    // The floor carries its material on the collider and the ball carries its own on the body, so
    // the cases cover both places. Where a case has no value, the material stays unset.
    if (c.floor) floorBox->sharedMaterial = PhysicsMaterial2D{*c.floor};
    auto* ball = GameObject::Create("ball");
    ball->transform().SetPosition({0, 4.7f});  // 4 above its resting height
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* body = ball->AddComponent<Rigidbody2D>();
    if (c.ball) body->sharedMaterial = PhysicsMaterial2D{*c.ball};

    // Stops within 0.3 of the resting height of 0.7. The ball then moves at about 8.5 units a
    // second, so the strike follows in roughly 0.04 s and the 0.1 s run next is enough. Measuring
    // only after it keeps the fall itself from counting as a rebound.
    ASSERT_TRUE(engine.RunUntil([&] { return ball->transform().position().y < 1; }, 3));
    engine.RunSeconds(0.1f);  // the first strike
    // Starting from the resting height makes a ball that does not bounce score exactly 0.
    float highest = 0.7f;
    // The frames have to cover the whole rise: after a 0.8 bounce the ball leaves at about 7.1
    // units a second and needs some 0.72 s to reach its top.
    for (int frame = 0; frame < 120; ++frame) {
      engine.Step();
      highest = std::max(highest, ball->transform().position().y);
    }
    EXPECT_NEAR((highest - 0.7f) / 4, c.rebound, 0.05f);

    // At 0.8 the ever smaller bounces add up to about 7 s, so 15 s leaves time to settle.
    engine.RunSeconds(15);
    EXPECT_NEAR(ball->transform().position().y, 0.7f, 1e-3f) << "slow strikes do not bounce: it rests";
    EXPECT_NEAR(body->velocity.y, 0, 0.2f);
    // The cases share one engine, so both objects must go before the next case places its own in
    // the same spots.
    DestroyImmediate(floor);
    DestroyImmediate(ball);
  }
}

}  // namespace
