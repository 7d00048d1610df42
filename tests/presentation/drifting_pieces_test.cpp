// Pieces that drift and go: the coin that flies to its counter, texts that leave the picture or
// fade, the rising status notice, and the backpack's eased scale.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "heroes/fake_gold.h"
#include "presentation/backpack_pieces.h"
#include "presentation/drifting_pieces.h"

namespace presentation_test {
namespace {

class DriftingPieces : public ::testing::Test {
 protected:
  engine::HeadlessEngine engine;
};

TEST_F(DriftingPieces, ACoinFliesToItsCounterAndOneWithoutTargetVanishesAtOnce) {
  auto* counter = engine::GameObject::Create("Counter");
  // Seven units at 14 a second take half a second: the coin is halfway after 0.25 s and has
  // arrived before 0.55 s.
  counter->transform().SetPosition({7, 0, 0});
  auto* coin = engine::GameObject::Create("Coin");
  coin->AddComponent<FakeGold>()->dest = &counter->transform();
  // The reference turns false when its object is destroyed, which the raw pointer cannot show; the
  // pointer must not be used after that.
  const engine::Ref<engine::GameObject> flying(coin);
  engine.RunSeconds(0.25f);
  ASSERT_TRUE(flying);
  EXPECT_NEAR(coin->transform().position().x, 3.5f, 0.3f) << "14 units a second";
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(flying);
  const engine::Ref<engine::GameObject> lost(engine::GameObject::Create("Lost"));
  lost->AddComponent<FakeGold>();
  engine.RunFrames(2);
  EXPECT_FALSE(lost);
}

TEST_F(DriftingPieces, ATextGoesOnceItLeavesThePictureOrFadesButNotInItsFirstMoment) {
  struct Case {
    float y, alpha;
    bool goes;
  };
  // Above the picture, below it, nearly transparent, and last a text in view and opaque, which has
  // to stay.
  for (const Case& c : {Case{11, 1, true}, Case{-11, 1, true}, Case{0, 0.05f, true}, Case{0, 1, false}}) {
    auto* go = engine::GameObject::Create("Text");
    go->transform().SetPosition({0, c.y, 0});
    auto* text = go->AddComponent<engine::TextLabel>();
    text->color.a = c.alpha;
    go->AddComponent<DestroyIfOffScreen>()->text = text;
    const engine::Ref<engine::GameObject> shown(go);
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(shown) << "its first 0.2 s";
    // Brings the total to 0.3 s, past the 0.2 s in which no text is removed.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(!shown, c.goes) << c.y << " " << c.alpha;
    // Removes the text that stayed, so that no case leaves an object behind.
    if (shown) engine::Destroy(go);
  }
}

TEST_F(DriftingPieces, TheStatusNoticeRisesFadingAndGoesAboveItsEnd) {
  auto* go = engine::GameObject::Create("Notice");
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* notice = go->AddComponent<StatusClarm>();
  // The notice works on the components it is given here, so they are assigned before the first
  // frame runs.
  notice->rect = rect;
  notice->cg = group;
  notice->moveSpeed = 320;
  go->transform().SetLocalPosition({0, -420, 0});
  const engine::Ref<engine::GameObject> shown(go);
  engine.RunSeconds(0.5f);
  ASSERT_TRUE(shown);
  // Half a second at 320 units a second raises it by 160, from -420 to -260.
  EXPECT_NEAR(go->transform().localPosition().y, -260, 10);
  EXPECT_LT(group->alpha, 1);
  // After 1.1 s in all it would stand at about -68, so the height at which it goes lies between
  // -260 and there.
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(shown);
}

TEST_F(DriftingPieces, TheBackpackScaleStepsStraightTowardsItsTarget) {
  auto* bag = engine::GameObject::Create("Bag");
  bag->transform().SetLocalScale({0.5f, 0.5f, 1});
  bag->AddComponent<InventoryScaler>();
  engine.RunSeconds(1);
  // The way from (0.5, 0.5) to (1, 1) is 0.7071 long and each axis gets 0.7071 of a step, so one
  // second adds about 0.177 to x and not 0.25.
  EXPECT_NEAR(bag->transform().localScale().x, 0.5f + 0.25f * 0.7071f, 0.01f) << "0.25 a second along the diagonal";
  engine.RunSeconds(2);
  // The whole way takes about 2.83 s. After 3 s the scale is exactly 1, so the last step ends on
  // the target instead of passing it.
  EXPECT_FLOAT_EQ(bag->transform().localScale().x, 1);
}

}  // namespace
}  // namespace presentation_test
