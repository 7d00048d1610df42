// Pouch windows: the area each open window covers and which window stands in front.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/testing/headless_engine.h"
#include "run/item_pouch_master.h"

namespace {

using engine::Vector2;

class ItemPouchMasterTest : public ::testing::Test {
 protected:
  ~ItemPouchMasterTest() override { ItemPouchMaster::itemPouchMasters.clear(); }

  /// A window of 4 by 2 units (256 by 128 pixels) centred on (x, y, z).
  ItemPouchMaster* Window(engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Pouch window");
    go->transform().SetPosition(at);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(256, 128));
    auto* window = go->AddComponent<ItemPouchMaster>();
    window->spriteRenderer = renderer;
    return window;
  }

  engine::HeadlessEngine engine;
};

TEST_F(ItemPouchMasterTest, TheNearestOfTwoOverlappingWindowsGivesItsDepth) {
  Window({0, 0, -2});
  Window({1, 0, -4});
  engine.RunFrames(1);
  float z = 0;
  EXPECT_TRUE(ItemPouchMaster::IsBlocked({0.5f, 0}, z));
  EXPECT_FLOAT_EQ(z, -4);
  EXPECT_TRUE(ItemPouchMaster::IsBlocked({-1.5f, 0}, z)) << "only the back window covers its left end";
  EXPECT_FLOAT_EQ(z, -2);
  EXPECT_FALSE(ItemPouchMaster::IsBlocked({0, 3}, z));
  EXPECT_FLOAT_EQ(z, 999);
}

TEST_F(ItemPouchMasterTest, TheOuterTwentiethOfTheBackgroundIsNotCovered) {
  const ItemPouchMaster* window = Window({0, 0, -3});
  engine.RunFrames(1);
  // Half the background is 2 by 1; the area reaches 1.8 by 0.9 from the centre.
  const struct {
    Vector2 point;
    bool covered;
  } cases[] = {{{1.79f, 0}, true}, {{1.85f, 0}, false}, {{0, 0.89f}, true}, {{0, 0.95f}, false}, {{-1.95f, -0.95f}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(window->IsBlocked(c.point), c.covered);
    float z = 0;
    EXPECT_EQ(ItemPouchMaster::IsBlocked(c.point, z), c.covered);
  }
}

TEST_F(ItemPouchMasterTest, AWindowClosedOrDestroyedLeavesTheList) {
  ItemPouchMaster* hidden = Window({0, 0, -2});
  ItemPouchMaster* gone = Window({0, 0, -2});
  engine.RunFrames(1);
  ASSERT_EQ(ItemPouchMaster::itemPouchMasters.size(), 2u);
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(ItemPouchMaster::itemPouchMasters.size(), 1u);

  // A window torn down with its scene, still listed, is dropped by the next question.
  const engine::Ref<ItemPouchMaster> stale(gone);
  engine::DestroyImmediate(&gone->gameObject());
  ItemPouchMaster::itemPouchMasters.push_back(stale);
  float z = 0;
  EXPECT_FALSE(ItemPouchMaster::IsBlocked({0, 0}, z));
  EXPECT_TRUE(ItemPouchMaster::itemPouchMasters.empty());
}

}  // namespace
