// The small behaviours authored screens carry: a child kept on its side of a mirrored parent,
// an animation started a frame late from the shared generator, and the drop-down centring that
// only a gamepad asks for.
#include <gtest/gtest.h>

#include "core/digital_cursor.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/util/random.h"
#include "presentation/center_drop_down_on_button.h"
#include "presentation/small_screen_behaviours.h"

namespace presentation_test {
namespace {

// The tests build small object trees on a headless engine, run frames so that the components on
// them can act, then read the result back from a transform, an animator or a scroll content. The
// engine is a fixture member, so it stands before the first object is created and goes after the
// test body. Frames are counted exactly, because what is checked includes the frame in which
// something happens.
class SmallScreenBehaviours : public ::testing::Test {
 protected:
  engine::HeadlessEngine engine;
};

TEST_F(SmallScreenBehaviours, AChildOfAMirroredParentStaysOnItsSide) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Label", &parent->transform());
  child->transform().SetLocalPosition({1.5f, 2, 0});
  child->AddComponent<CantFilp>();
  // The label spends a frame under an unmirrored parent, so the flip below is a change made while
  // it runs and not its starting state.
  engine.RunFrames(1);
  parent->transform().SetLocalScale({-2, 1, 1});
  engine.RunFrames(1);
  // Left at 1.5, the label would land at 1.5 × -2 = -3 in the world. Negating the local x gives
  // -1.5 × -2 = 3.
  EXPECT_FLOAT_EQ(child->transform().localPosition().x, -1.5f);
  EXPECT_FLOAT_EQ(child->transform().position().x, 3) << "still on the right";
}

TEST_F(SmallScreenBehaviours, ARandomizedAnimationStartsOnTheNextFrameAndMovesTheSharedGenerator) {
  engine::Random::InitState(7);
  const engine::Random::State before = engine::Random::state();
  auto* go = engine::GameObject::Create("Torch");
  auto* animator = go->AddComponent<engine::Animator>();
  go->AddComponent<RandomizeAnimation>()->animator = animator;
  engine.RunFrames(1);
  EXPECT_FALSE(animator->enabled());
  EXPECT_NE(engine::Random::state(), before);
  engine.RunFrames(2);
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(go->GetComponent<RandomizeAnimation>(), nullptr) << "it removes itself";
}

TEST_F(SmallScreenBehaviours, TheDropDownIsCentredOnlyForTheGamepad) {
  auto* cursor = engine::GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
  auto* view = engine::GameObject::Create("List");
  view->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  auto* content = engine::GameObject::Create("Content", &view->transform());
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  // The content can scroll by 400 - 100 = 300, its height less that of the view, which is the
  // upper limit of the position checked at the end.
  contentRect->SetSizeDelta({200, 400});
  auto* entry = engine::GameObject::Create("Entry", &content->transform());
  entry->AddComponent<engine::RectTransform>()->SetAnchoredPosition({0, -250});
  auto* centring = entry->AddComponent<CenterDropDownOnButton>();
  engine.RunFrames(1);
  // The cursor style goes first, while the content still rests at 0. After the gamepad's turn it
  // would stand at 200, and an untouched content could not be told from one moved to the top.
  cursor->controlStyle = DigitalCursor::ControlStyle::cursor;
  centring->SetSliderMenu(&entry->transform());
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 0);
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  centring->SetSliderMenu(&entry->transform());
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 200) << "-50 + 250, within 0..300";
}

}  // namespace
}  // namespace presentation_test
