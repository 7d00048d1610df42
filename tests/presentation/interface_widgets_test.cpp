// The small interface and town widgets: a mark near the town avatar keeps its colour's alpha at
// 1.2 times its size and fades to three quarters at 1.1 times far away; the countdown reads
// "Time Left: " in days, hours, minutes and seconds and hides once its end date has passed; the
// spinner turns clockwise at its speed; pointer-only controls hide under a real pad and come back
// with the pointer; an object finds its tagged canvas; a watcher goes with what it watches; a
// scroll list's rows outside its viewport are switched off and come back as they were; a speech
// bubble follows its character's width and goes with it.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/canvas.h"
#include "presentation/screen_placement.h"
#include "presentation/top_buttons.h"
#include "tests/support/pointer_world.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "presentation/circle_panel.h"
#include "presentation/conversation_text.h"
#include "presentation/hide_scroll_bar.h"
#include "presentation/fade_on_distance.h"
#include "presentation/get_time_left.h"

namespace {

// Near (6.5) and far (12) are the two ends of one blend. Between them alpha goes from 0.8 to three
// quarters of it, 0.6, and the scale from 1.2 to 1.1; outside them both values are clamped.
TEST(FadeOnDistanceRule, FullAlphaAndALargerMarkNearTheAvatarAThreeQuarterFadeFarAway) {
  struct Case {
    float distance, alpha, scale;
  };
  const engine::Vector2 size{0.4f, 0.93f};
  // The cases sit on both sides of each end and at its middle. At 9.25 the mark is (9.25 - 6.5) /
  // 5.5 = half of the way out, which gives alpha 0.7 and scale 1.15; 0 and 40 prove the clamping.
  for (const Case c : {Case{0, 0.8f, 1.2f}, Case{6, 0.8f, 1.2f}, Case{6.5f, 0.8f, 1.2f}, Case{9.25f, 0.7f, 1.15f},
                       Case{12, 0.6f, 1.1f}, Case{40, 0.6f, 1.1f}}) {
    const FadeOnDistance::Look look = FadeOnDistance::At(c.distance, 6.5f, 12, 0.8f, size);
    EXPECT_NEAR(look.alpha, c.alpha, 1e-5f) << c.distance;
    EXPECT_NEAR(look.size.x, size.x * c.scale, 1e-5f) << c.distance;
    EXPECT_NEAR(look.size.y, size.y * c.scale, 1e-5f) << c.distance;
  }
}

TEST(GetTimeLeftText, NamesTheDaysHoursMinutesAndSecondsLeft) {
  using std::chrono::seconds;
  // This adds up to 273906 seconds. The units are taken out from the largest down, and the numbers
  // are not padded with zeros.
  EXPECT_EQ(GetTimeLeft::Shown(seconds(3 * 86400 + 4 * 3600 + 5 * 60 + 6)), "Time Left: 3d : 4h : 5m : 6s");
  // Units that are zero are still written, so the text keeps its four parts down to the last
  // minute.
  EXPECT_EQ(GetTimeLeft::Shown(seconds(59)), "Time Left: 0d : 0h : 0m : 59s");
}

// ShowAt is handed its moment directly, so the first checks do not depend on the day the test
// runs. The last one lets the panel's own frame update read the real date.
TEST(GetTimeLeftPanel, CountsDownToTheEndDateAndHidesOnceItIsPast) {
  engine::HeadlessEngine engine;
  engine::GameObject* panel = engine::GameObject::Create("EventPanel");
  auto* countdown = panel->AddComponent<GetTimeLeft>();
  countdown->text = engine::GameObject::Create("Text", &panel->transform())->AddComponent<engine::TextLabel>();
  // 25 hours before the end must carry over into a day: 1d : 1h, not 25h. The return value tells
  // whether the countdown is still running.
  EXPECT_TRUE(countdown->ShowAt(GetTimeLeft::EndDate() - std::chrono::hours(25)));
  EXPECT_EQ(countdown->text->text(), "Time Left: 1d : 1h : 0m : 0s");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(countdown->ShowAt(GetTimeLeft::EndDate() + std::chrono::seconds(1)));
  EXPECT_FALSE(panel->activeSelf());
  // The call before has hidden the panel. It is switched on again so that the frame below has
  // something to hide; otherwise the last check would pass without the update having done
  // anything.
  panel->SetActive(true);
  engine.RunFrames(1);
  EXPECT_FALSE(panel->activeSelf()) << "today is past the end date";
}

TEST(CirclePanelSpinner, TurnsItsPictureClockwise) {
  engine::HeadlessEngine engine;
  engine::GameObject* circle = engine::GameObject::Create("Circle");
  auto* spinner = circle->AddComponent<CirclePanel>();
  // The picture sits on the spinner's own object here, so the turn can be read from the circle's
  // transform.
  spinner->imgLoading = circle->AddComponent<engine::RectTransform>();
  engine.RunSeconds(1);
  const float angle = circle->transform().localEulerAngles().z;
  // An angle may be reported between 0 and 360, so a clockwise turn of 20 degrees can read as 340;
  // taking 360 off brings it back to -20. The tolerance of 1 degree equals 0.05 s of turning.
  EXPECT_NEAR(angle > 180 ? angle - 360 : angle, -20, 1) << "20 degrees a second";
}

TEST(TopButtonsSwitch, APadHidesThePointerOnlyControlsOnTheNextFrameAndThePointerBringsThemBack) {
  engine::HeadlessEngine engine;
  DigitalCursor* cursor = CreatePointerWorld();
  engine::GameObject* bar = engine::GameObject::Create("TopButtons");
  engine::GameObject* button = engine::GameObject::Create("Rotate", &bar->transform());
  bar->AddComponent<TopButtons>();
  engine.RunFrames(1);
  EXPECT_TRUE(button->activeSelf());
  // The style alone does not hide the controls: fakeController is still false here, and both
  // together mean a real pad.
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  engine.RunFrames(1);
  EXPECT_FALSE(button->activeSelf()) << "a real pad";
  // The style stays on controller, so the button's return comes from the fakeController flag
  // alone.
  cursor->fakeController = true;
  engine.RunFrames(1);
  EXPECT_TRUE(button->activeSelf()) << "a pad that plays a pointer";
  // This frame returns to the real pad state, in which the button was hidden above. The change to
  // the cursor style is then what has to bring it back.
  cursor->fakeController = false;
  engine.RunFrames(1);
  cursor->controlStyle = DigitalCursor::ControlStyle::cursor;
  engine.RunFrames(1);
  EXPECT_TRUE(button->activeSelf());
}

TEST(ScreenPlacement, AnObjectGoesUnderItsTaggedCanvasAtItsHeightAndAWatcherGoesWithWhatItWatches) {
  engine::HeadlessEngine engine;
  // Two canvases with different tags are set up, the other one first, so that finding the right
  // parent proves a choice by tag and not just the first canvas met.
  for (const char* tag : {"PrimaryCanvas", "UI Canvas"}) {
    engine::GameObject* canvas = engine::GameObject::Create(tag);
    canvas->tag = tag;
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  // The scale starts at 3 so that the reset to 1 under the canvas can be seen; with the default
  // scale that check would prove nothing.
  panel->transform().SetLocalScale({3, 3, 1});
  panel->AddComponent<FindCanvas>();
  panel->AddComponent<SetPosY>()->posY = 40;
  engine::GameObject* watched = engine::GameObject::Create("Watched");
  panel->AddComponent<DestroyIfGameObjectDisabled>()->gameObjectToCheck = watched;
  // The reference turns false once the object is destroyed, which the raw panel pointer cannot
  // show.
  const engine::Ref<engine::GameObject> held(panel);
  engine.RunFrames(1);
  // This stops the test if the panel went while the watched object was still active; the lines
  // below use the raw pointer.
  ASSERT_TRUE(held);
  EXPECT_EQ(panel->transform().parent(), &engine::GameObject::FindWithTag("UI Canvas")->transform());
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(panel->transform().localPosition().y, 40);
  watched->SetActive(false);
  // The watched object is switched off, not destroyed, and that is enough to remove the panel. Two
  // frames give time to notice it and to carry out the removal.
  engine.RunFrames(2);
  EXPECT_FALSE(held);
}

TEST(HideScrollBarRows, ARowOutsideTheViewportIsSwitchedOffAndComesBackAsItWas) {
  engine::HeadlessEngine engine;
  engine::GameObject* viewport = engine::GameObject::Create("Viewport");
  // The viewport is 100 high, so a row at 0 lies inside it and a row at -300 far below, well clear
  // of any question about partly visible rows.
  viewport->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
  engine::GameObject* content = engine::GameObject::Create("Content", &viewport->transform());
  content->AddComponent<engine::RectTransform>();
  std::vector<engine::GameObject*> rows, hidden;
  for (float y : {0.0f, -300.0f}) {
    engine::GameObject* row = engine::GameObject::Create("Row", &content->transform());
    row->AddComponent<engine::RectTransform>()->SetAnchoredPosition({0, y});
    row->AddComponent<engine::Image>();
    engine::GameObject::Create("Label", &row->transform());
    // Child 0 of a row is on and child 1 is off from the start. The second one shows whether a
    // row's earlier state is remembered.
    hidden.push_back(engine::GameObject::Create("Off", &row->transform()));
    hidden.back()->SetActive(false);
    rows.push_back(row);
  }
  auto* culling = engine::GameObject::Create("List")->AddComponent<HideScrollBar>();
  culling->sliderContentTransform = content->GetComponent<engine::RectTransform>();
  culling->viewportTransform = viewport->GetComponent<engine::RectTransform>();
  // Setup comes after the rows exist and both transforms are assigned.
  culling->Setup();
  engine.RunFrames(1);
  EXPECT_TRUE(rows[0]->GetComponent<engine::Image>()->enabled());
  EXPECT_TRUE(rows[0]->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(rows[1]->GetComponent<engine::Image>()->enabled()) << "below the viewport";
  EXPECT_FALSE(rows[1]->transform().GetChild(0)->gameObject().activeSelf());
  // Moving the content up by 300 swaps the roles: the second row lands at -300 + 300 = 0 and the
  // first at 300, above the viewport.
  content->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 300});
  engine.RunFrames(1);
  EXPECT_TRUE(rows[1]->GetComponent<engine::Image>()->enabled());
  EXPECT_TRUE(rows[1]->transform().GetChild(0)->gameObject().activeSelf());
  // Switching every child on when the row returns would fail here.
  EXPECT_FALSE(hidden[1]->activeSelf()) << "a child that was off stays off";
  EXPECT_FALSE(rows[0]->transform().GetChild(0)->gameObject().activeSelf()) << "the first row scrolled out";
}

TEST(ConversationTextBubble, TakesItsCharactersWidthAsItsAlphaAndGoesWithIt) {
  engine::HeadlessEngine engine;
  engine::GameObject* canvas = engine::GameObject::Create("PrimaryCanvas");
  canvas->tag = "PrimaryCanvas";
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* frog = engine::GameObject::Create("Frog");
  engine::GameObject* anchor = engine::GameObject::Create("Anchor", &frog->transform());
  anchor->transform().SetLocalPosition({2, 3, 0});
  // The bubble's root follows the character; its text part carries the behaviour.
  engine::GameObject* master = engine::GameObject::Create("Bubble", &frog->transform());
  auto* bubble = engine::GameObject::Create("Text", &master->transform())->AddComponent<ConversationText>();
  bubble->master = master;
  bubble->frog = frog;
  bubble->positonForText = &anchor->transform();
  bubble->canvasGroup = master->AddComponent<engine::CanvasGroup>();
  // Half width serves two checks: the bubble's alpha must become 0.5, and the anchor's world x
  // becomes 2 * 0.5 = 1, which the bubble has to follow.
  frog->transform().SetLocalScale({0.5f, 1, 1});
  engine.RunFrames(2);
  // The bubble was created under the character and has been moved to the canvas, so destroying the
  // character no longer takes it along as a child. Its own behaviour has to do that, as the end of
  // the test checks.
  EXPECT_EQ(master->transform().parent(), &canvas->transform());
  EXPECT_FLOAT_EQ(bubble->canvasGroup->alpha, 0.5f);
  EXPECT_FLOAT_EQ(master->transform().position().x, anchor->transform().position().x);
  const engine::Ref<engine::GameObject> onCanvas(canvas), shown(master);
  engine::Destroy(frog);
  engine.RunFrames(2);
  EXPECT_FALSE(shown) << "the bubble went with its character";
  // The removal must stop at the bubble and not reach the canvas it hangs under.
  EXPECT_TRUE(onCanvas);
}

}  // namespace
