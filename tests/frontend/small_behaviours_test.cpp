// The small interface behaviours: the pad's stick scrolling a list, a rune's arrows that show
// while its item is in the bag, an object following another, and a template copied where asked.
#include <gtest/gtest.h>

#include "backpack/item_movement.h"
#include "core/digital_cursor.h"
#include "frontend/nothing_building.h"
#include "frontend/right_joystick_scroll.h"
#include "frontend/sliding_rune.h"
#include "frontend/template_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "tests/support/pointer_world.h"

namespace {

// The pad is scripted, so a test sets the stick and buttons itself and then runs frames for the
// behaviours to read them.
class SmallBehaviours : public testing::Test {
 protected:
  SmallBehaviours() : engine(engine::source_tree::Content()) {}
  engine::HeadlessEngine engine;
  engine::ScriptedInput input;
};

// Scrolled is a static function, so this test needs no engine. A full deflection moves the content
// by 50 against the stick: 100 with -1 gives 150, and 300 with 1 gives 250. The upper bound is
// content minus view, so 590 + 50 stops at 1000 - 400 = 600, and 0 - 25 stops at 0. For content
// shorter than its view that bound is negative and wins: 200 - 400 = -200.
TEST(RightJoystickScrollRule, TheContentMovesAgainstTheStickAndStaysWithinItsBounds) {
  struct Case {
    float offset, v, content, view, expected;
  };
  for (const Case c : {Case{100, -1, 1000, 400, 150}, Case{0, 0.5f, 1000, 400, 0}, Case{590, -1, 1000, 400, 600},
                       Case{0, -1, 200, 400, -200}, Case{300, 1, 1000, 400, 250}}) {
    EXPECT_EQ(RightJoystickScroll::Scrolled(c.offset, c.v, c.content, c.view), c.expected)
        << c.offset << " moved by " << c.v << " in " << c.content << " over " << c.view;
  }
}

TEST_F(SmallBehaviours, TheStickScrollsAListOnlyBeyondTheDeadZoneAndWithAPad) {
  DigitalCursor* cursor = CreatePointerWorld();
  engine::GameObject* view = engine::GameObject::Create("List");
  view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
  engine::GameObject* content = engine::GameObject::Create("Content", &view->transform());
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  // Content of 1000 in a view of 400 leaves 600 to scroll, so the small movements below do not run
  // into a bound.
  contentRect->SetSizeDelta({400, 1000});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = contentRect;
  scroll->horizontal = false;
  view->AddComponent<RightJoystickScroll>();
  engine.RunFrames(2);
  // Read after two frames, so that whatever the scroll view does to the position as it starts is
  // already part of the baseline.
  const float start = contentRect->anchoredPosition().y;

  // A press on the pad makes the cursor a pad's.
  input.ConnectPad();
  engine.RunFrames(1);
  input.PressPadButton(engine::GamepadButton::South);
  engine.RunFrames(1);
  input.ReleasePadButton(engine::GamepadButton::South);
  engine.RunFrames(1);
  ASSERT_EQ(cursor->controlStyle, DigitalCursor::ControlStyle::controller);
  // Passing false selects the stick that RightJoystickScroll reads. The deflection stays in the
  // dead zone, and three frames give a slow drift the chance to show.
  input.SetStick(false, {0, -0.1f});
  engine.RunFrames(3);
  EXPECT_EQ(contentRect->anchoredPosition().y, start) << "a deflection of 0.1 scrolls nothing";

  input.SetStick(false, {0, -0.5f});
  engine.RunFrames(1);
  // Pushing the stick down raises the content's y, the same sign as in the rule above, where a
  // negative v increases the offset.
  EXPECT_GT(contentRect->anchoredPosition().y, start);

  const float scrolled = contentRect->anchoredPosition().y;
  // The stick is still held at -0.5, so the control style alone is what stops the scrolling.
  cursor->controlStyle = DigitalCursor::ControlStyle::cursor;
  engine.RunFrames(3);
  EXPECT_EQ(contentRect->anchoredPosition().y, scrolled) << "the stick scrolls only for a pad player";
}

TEST_F(SmallBehaviours, ARunesArrowsShowWhileItsItemLiesInTheBag) {
  engine::GameObject* item = engine::GameObject::Create("Rune");
  auto* movement = item->AddComponent<ItemMovement>();
  auto* rune = item->AddComponent<SlidingRune>();
  engine::GameObject* arrow = engine::GameObject::Create("Arrow", &item->transform());
  auto* collider = arrow->AddComponent<engine::BoxCollider2D>();
  // Both the arrow and its collider start switched off, so the checks at the end show that the
  // rune turned on each of them.
  collider->SetEnabled(false);
  arrow->SetActive(false);
  rune->slidingButtons.emplace_back(arrow);
  engine.RunFrames(2);
  EXPECT_FALSE(arrow->activeSelf());
  // inGrid is the only thing changed between the two checks, and one frame is enough for the rune
  // to react.
  movement->inGrid = true;
  engine.RunFrames(1);
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_TRUE(collider->enabled());
}

TEST_F(SmallBehaviours, AnObjectFollowsItsTargetsLocalPosition) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform().SetLocalPosition({3, -2, 1});
  auto* follower = engine::GameObject::Create("Follower")->AddComponent<NothingBuilding>();
  // Neither object has a parent here, so the test shows the values being copied, not how differing
  // parents would be handled.
  follower->target = &target->transform();
  engine.RunFrames(1);
  EXPECT_EQ(follower->transform().localPosition(), engine::Vector3(3, -2, 1));
}

TEST_F(SmallBehaviours, ATemplateIsCopiedWhereTheSpawnerIsTold) {
  engine::GameObject* authored = engine::Templates::Create("Spark");
  authored->transform().SetPosition({7, 5, 0});
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  holder->transform().SetPosition({-4, 1, 0});
  engine::GameObject* go = engine::GameObject::Create("Spawner", &holder->transform());
  // The template, the holder and the spawner stand at three different places, so the position of a
  // copy tells which of them was used.
  go->transform().SetPosition({2, 3, 0});
  auto* spawner = go->AddComponent<TemplateSpawner>();
  spawner->templateToSpawn = authored;
  using Where = TemplateSpawner::SpawnPosition;
  struct Case {
    Where where;
    engine::Vector3 at;
  };
  for (const Case c : {Case{Where::zero, {0, 0, 0}}, Case{Where::thisPosition, {2, 3, 0}}, Case{Where::parentPosition, {2, 3, 0}},
                       Case{Where::templatePosition, {7, 5, 0}}, Case{Where::thisXtemplateY, {2, 5, 0}}}) {
    // No parent is set on the spawner during this loop, so parentPosition falls back to the
    // spawner's own place, (2, 3, 0). The mixed mode takes x = 2 from the spawner and y = 5 from
    // the template.
    spawner->spawnPosition = c.where;
    engine::GameObject* copy = spawner->Spawn();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), c.at) << static_cast<int>(c.where);
    EXPECT_EQ(copy->transform().parent(), &holder->transform()) << "under the spawner's own parent";
  }
  // With a parent set, the same mode now gives the holder's place, (-4, 1, 0), in place of the
  // fallback.
  spawner->parent = &holder->transform();
  spawner->spawnPosition = Where::parentPosition;
  EXPECT_EQ(spawner->Spawn()->transform().position(), engine::Vector3(-4, 1, 0));
}

}  // namespace
