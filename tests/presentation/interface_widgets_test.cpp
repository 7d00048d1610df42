// The small interface and town widgets: a mark near the town avatar keeps its colour's alpha at
// 1.2 times its size and fades to three quarters at 1.1 times far away; the countdown reads
// "Time Left: " in days, hours, minutes and seconds and hides once its end date has passed; the
// spinner turns clockwise at its speed.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/circle_panel.h"
#include "presentation/fade_on_distance.h"
#include "presentation/get_time_left.h"

namespace {

TEST(FadeOnDistanceRule, FullAlphaAndALargerMarkNearTheAvatarAThreeQuarterFadeFarAway) {
  struct Case {
    float distance, alpha, scale;
  };
  const engine::Vector2 size{0.4f, 0.93f};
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
  EXPECT_EQ(GetTimeLeft::Shown(seconds(3 * 86400 + 4 * 3600 + 5 * 60 + 6)), "Time Left: 3d : 4h : 5m : 6s");
  EXPECT_EQ(GetTimeLeft::Shown(seconds(59)), "Time Left: 0d : 0h : 0m : 59s");
}

TEST(GetTimeLeftPanel, CountsDownToTheEndDateAndHidesOnceItIsPast) {
  engine::HeadlessEngine engine;
  engine::GameObject* panel = engine::GameObject::Create("EventPanel");
  auto* countdown = panel->AddComponent<GetTimeLeft>();
  countdown->text = engine::GameObject::Create("Text", &panel->transform())->AddComponent<engine::TextLabel>();
  EXPECT_TRUE(countdown->ShowAt(GetTimeLeft::EndDate() - std::chrono::hours(25)));
  EXPECT_EQ(countdown->text->text(), "Time Left: 1d : 1h : 0m : 0s");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(countdown->ShowAt(GetTimeLeft::EndDate() + std::chrono::seconds(1)));
  EXPECT_FALSE(panel->activeSelf());
  panel->SetActive(true);
  engine.RunFrames(1);
  EXPECT_FALSE(panel->activeSelf()) << "today is past the end date";
}

TEST(CirclePanelSpinner, TurnsItsPictureClockwise) {
  engine::HeadlessEngine engine;
  engine::GameObject* circle = engine::GameObject::Create("Circle");
  auto* spinner = circle->AddComponent<CirclePanel>();
  spinner->imgLoading = circle->AddComponent<engine::RectTransform>();
  engine.RunSeconds(1);
  const float angle = circle->transform().localEulerAngles().z;
  EXPECT_NEAR(angle > 180 ? angle - 360 : angle, -20, 1) << "20 degrees a second";
}

}  // namespace
