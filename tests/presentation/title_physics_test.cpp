// The title's falling items, played through the pointer: bodies drop from the spawn line, show
// the player's discovered items in turn, are grabbed and thrown, and go once out of view; the
// title's look comes from content.
#include <gtest/gtest.h>

#include <algorithm>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/target_joint_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "presentation/main_menu_physics.h"
#include "saves/meta_progress_save_manager.h"

namespace presentation_test {
namespace {

using engine::Vector2;

// The fixture sets up a main camera and a bare MainMenuPhysics, and the tests let it drop bodies
// once started is set. NextBody runs the engine until a body appears that was not there before,
// and the tests then look at its place, spin or picture. The grabbing test plays the pointer
// through ScriptedInput, using Screen to turn world positions into pixels. Time matters
// throughout, since a body behaves differently in its first second.
class TitlePhysics : public ::testing::Test {
 protected:
  TitlePhysics() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::PixelPerfectCamera>();
    physics = engine::GameObject::Create("MainMenuPhysics")->AddComponent<MainMenuPhysics>();
  }
  // One world unit is 64 pixels and the world origin lies at pixel (640, 360), so world (1, 2)
  // becomes (704, 488). This holds while the camera stays centred on the origin, as the
  // constructor places it.
  static Vector2 Screen(Vector2 world) { return {640 + world.x * 64, 360 + world.y * 64}; }
  static std::vector<MenuPhysicsObjects*> Bodies() { return engine::FindObjectsOfType<MenuPhysicsObjects>(); }
  /// Runs until a new body has fallen, and gives it.
  MenuPhysicsObjects* NextBody() {
    // The old bodies are held as Refs because some may fall out of view and be destroyed during
    // the wait. Such a Ref turns null and matches nothing, where a raw pointer could equal a new
    // body made at the same address.
    std::vector<engine::Ref<MenuPhysicsObjects>> before;
    for (MenuPhysicsObjects* body : Bodies()) before.emplace_back(body);
    MenuPhysicsObjects* made = nullptr;
    // The wait is limited to 3 s. If nothing falls in that time the result is null, which callers
    // must check.
    engine.RunUntil([&] {
      for (MenuPhysicsObjects* body : Bodies()) {
        if (std::ranges::none_of(before, [body](const auto& old) { return old.get() == body; })) made = body;
      }
      return made != nullptr;
    }, 3);
    return made;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  MainMenuPhysics* physics = nullptr;
};

TEST_F(TitlePhysics, NothingFallsBeforeTheTitleStartsThenBodiesDropFromTheSpawnLine) {
  ASSERT_TRUE(physics->physicsPrefab) << "the bare spawner took the title's look";
  ASSERT_TRUE(physics->leftSpawnArea && physics->rightSpawnArea);
  engine.RunSeconds(2);
  EXPECT_TRUE(Bodies().empty());
  physics->started = true;
  const float left = physics->leftSpawnArea->position().x, right = physics->rightSpawnArea->position().x;
  for (int i = 0; i < 4; ++i) {
    MenuPhysicsObjects* body = NextBody();
    ASSERT_NE(body, nullptr);
    const engine::Vector3 at = body->transform().position();
    EXPECT_GE(at.x, left);
    EXPECT_LE(at.x, right);
    // The body may already have fallen a little in the frame in which it was found, hence the half
    // unit of tolerance.
    EXPECT_NEAR(at.y, physics->leftSpawnArea->position().y, 0.5f) << "just dropped from the line";
    EXPECT_NE(body->GetComponent<engine::Rigidbody2D>()->angularVelocity, 0);
  }
}

TEST_F(TitlePhysics, TheDiscoveredItemsFallInTheOrderOfTheirList) {
  engine::GameObject* managers = engine::GameObject::Create("Managers");
  managers->AddComponent<DebugItemManager>()->GetItems();
  auto* progress = managers->AddComponent<MetaProgressSaveManager>();
  std::vector<engine::SpritePtr> pictures;
  for (const auto& item : DebugItemManager::main->items) {
    const auto* renderer = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr;
    const auto* record = item ? item->GetComponent<Item2>() : nullptr;
    // Only items with both a picture and an Item2 record are usable here. Once three are chosen
    // the rest are passed over.
    if (!renderer || !renderer->sprite || !record || pictures.size() == 3) continue;
    // Progress keeps items by name, so one that cannot be found again by its name would not fall
    // and would upset the expected order.
    if (!DebugItemManager::main->GetItem2ByName(item->name)) continue;
    progress->itemsDiscovered.push_back(item->name);
    pictures.push_back(renderer->sprite);
  }
  ASSERT_EQ(pictures.size(), 3u);
  physics->started = true;
  // Five bodies for three items show that the list starts over after its last entry.
  for (size_t expected : {0u, 1u, 2u, 0u, 1u}) {
    MenuPhysicsObjects* body = NextBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponentInChildren<engine::SpriteRenderer>()->sprite, pictures[expected]) << expected;
  }
}

TEST_F(TitlePhysics, ABodyIsGrabbedThrownAndGoesOnceOutOfView) {
  physics->started = true;
  MenuPhysicsObjects* body = NextBody();
  ASSERT_NE(body, nullptr);
  // No more bodies are wanted, as another one falling past the pointer could be grabbed instead.
  physics->started = false;
  const engine::Ref<MenuPhysicsObjects> held(body);
  auto* rigidbody = body->GetComponent<engine::Rigidbody2D>();
  // Grabbed as it falls into view, inside its first second.
  ASSERT_TRUE(engine.RunUntil([&] { return body->transform().position().y < 4.5f; }, 2));
  // The upper edge of the view is at 360 / 64 = 5.625, so a body below 4.5 is inside it. The
  // pointer goes to this spot and presses before the next frame runs, while the body is still
  // there.
  const engine::Vector3 at = body->transform().position();
  input.MovePointer(Screen({at.x, at.y}));
  input.PressPointer(Screen({at.x, at.y}));
  engine.RunFrames(1);
  ASSERT_TRUE(body->isDragging) << "the press took it";
  EXPECT_EQ(rigidbody->mass, MenuPhysicsObjects::kHeldMass);
  input.MovePointer(Screen({0, 0}));
  engine.RunSeconds(0.2f);
  EXPECT_LT(Vector2::Distance(body->transform().position(), {0, 0}), 1.0f) << "it follows the pointer";
  input.ReleasePointer();
  engine.RunFrames(2);
  EXPECT_TRUE(body->isDragging) << "let go inside its first second, it is still held";
  // The release came too early and was held back. Once the first second is over the body is let go
  // without any further input, and its mass returns to 1.
  engine.RunSeconds(1);
  ASSERT_TRUE(held);
  EXPECT_FALSE(body->isDragging);
  EXPECT_EQ(rigidbody->mass, 1);
  EXPECT_EQ(engine::FindObjectOfType<MenuDragger>()->joint()->connectedBody.get(), nullptr);
  EXPECT_TRUE(engine.RunUntil([&] { return !held; }, 10)) << "it fell out of view and went";
}

}  // namespace
}  // namespace presentation_test
