// The typewriter, the rising newest letter and the countdown.
#include <gtest/gtest.h>

#include <chrono>

#include "core/text_appears_one_letter.h"
#include "core/text_effect.h"
#include "core/time_left.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace {

// Each call builds its own canvas, so two labels made in one test share no parent.
engine::TextLabel* MakeLabel(const std::string& text) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  auto* object = engine::GameObject::Create("label", &canvas->transform());
  object->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 100});
  auto* label = object->AddComponent<engine::TextLabel>();
  label->SetText(text);
  return label;
}

/// The visible-letter counts seen at the given times after enabling (0.1 s a letter).
std::vector<int> CountsAt(engine::HeadlessEngine& engine, engine::TextLabel* label, const std::vector<float>& times) {
  // The times count from the call and must rise, since each run covers just the difference: 0.05
  // then 0.15 runs 0.1 s more.
  std::vector<int> counts;
  float now = 0;
  for (float time : times) {
    engine.RunSeconds(time - now);
    now = time;
    counts.push_back(label->maxVisibleCharacters);
  }
  return counts;
}

TEST(TextAppearsOneLetter, RevealsAndRemovesOneLetterAWait) {
  struct Case {
    bool invert;
    std::vector<int> expected;
  };
  // The samples fall between the moments a letter is due, so frame rounding can't tip a count:
  // 0.25 s gives 2 letters, or 5 - 2 = 3 inverted. The last one checks that the count stays at its
  // end value.
  const std::vector<float> times = {0.01f, 0.05f, 0.15f, 0.25f, 0.45f, 0.55f, 0.75f};
  for (const Case& c : {Case{false, {0, 0, 1, 2, 4, 5, 5}}, Case{true, {5, 5, 4, 3, 1, 0, 0}}}) {
    engine::HeadlessEngine engine;
    engine::TextLabel* label = MakeLabel("Hello");
    // The object is off while the component is added, so invert is already set when the effect is
    // first enabled.
    label->gameObject().SetActive(false);
    label->gameObject().AddComponent<TextAppearsOneLetter>()->invert = c.invert;
    label->gameObject().SetActive(true);
    EXPECT_EQ(CountsAt(engine, label, times), c.expected) << c.invert;
  }
}

TEST(TextAppearsOneLetter, EnablingAgainRestartsFromNothing) {
  engine::HeadlessEngine engine;
  engine::TextLabel* label = MakeLabel("Hello world");
  auto* typewriter = label->gameObject().AddComponent<TextAppearsOneLetter>();
  engine.RunSeconds(0.35f);
  EXPECT_EQ(label->maxVisibleCharacters, 3);
  typewriter->SetEnabled(false);
  typewriter->SetEnabled(true);
  EXPECT_EQ(label->maxVisibleCharacters, 0);
  engine.RunSeconds(0.15f);
  EXPECT_EQ(label->maxVisibleCharacters, 1);
  // An earlier reveal still running beside the new one would make this 2.
  EXPECT_EQ(typewriter->runningCoroutineCount(), 1u);
}

/// How far the effect moved the first corner of character `index`, against an untouched twin.
float Rise(engine::TextLabel* label, engine::TextLabel* twin, int index) {
  // The label's vertex index also fits the twin, because both hold the same text in the same size
  // of rect. The label itself is not rebuilt here but read as the effect left it. A negative
  // result means the letter sits below its place.
  const auto& moved = label->textInfo().characterInfo[size_t(index)];
  twin->ForceMeshUpdate();
  return label->textInfo().meshInfo[0].vertices[size_t(moved.vertexIndex)].y -
         twin->textInfo().meshInfo[0].vertices[size_t(moved.vertexIndex)].y;
}

TEST(TextEffect, TheNewestLetterRisesIntoPlace) {
  engine::HeadlessEngine engine;
  engine::TextLabel* label = MakeLabel("Hello world");
  engine::TextLabel* twin = MakeLabel("Hello world");
  auto* effect = label->gameObject().AddComponent<TextEffect>();
  label->maxVisibleCharacters = 3;
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Rise(label, twin, 2), -20);  // 4 x the default amount below its place
  engine.RunFrames(1);
  // One frame of 1/60 s lifts the letter by 15/60 = 0.25, which leaves it 19.75 below its place.
  EXPECT_NEAR(Rise(label, twin, 2), -(20 - 15.0f / 60), 1e-3);

  struct Case {
    int visible;
    const char* why;
  };
  // With 6 visible the newest letter is index 5, the space; with 10 it is index 9, the "l" before
  // the final "d". Neither moves, and the effect's clock stands still.
  for (const Case& c : {Case{6, "the newest is a space"}, Case{10, "the last two letters"}}) {
    const float time = effect->time;
    label->maxVisibleCharacters = c.visible;
    engine.RunFrames(1);
    EXPECT_EQ(Rise(label, twin, c.visible - 1), 0) << c.why;
    EXPECT_EQ(effect->time, time) << c.why;
  }
}

TEST(TimeLeft, LabelsTheWholeUnitsLeft) {
  using namespace std::chrono;
  struct Case {
    system_clock::duration left;
    const char* label;
  };
  // The half second is dropped, not rounded up, and units of zero are still printed.
  const Case cases[] = {
      {days{1} + hours{2} + minutes{3} + seconds{4} + milliseconds{500}, "1d : 2h : 3m : 4s"},
      {seconds{59}, "0d : 0h : 0m : 59s"},
      {days{12} + hours{23}, "12d : 23h : 0m : 0s"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeLeft::Label(c.left), c.label);
}

TEST(TimeLeft, CountsDownAndHidesAtTheEnd) {
  using namespace std::chrono;
  engine::HeadlessEngine engine;
  engine::TextLabel* label = MakeLabel("");
  auto* timer = engine::GameObject::Create("timer")->AddComponent<TimeLeft>();
  timer->timeLeftText = label;
  timer->slider = engine::GameObject::Create("bar")->AddComponent<engine::Slider>();
  // Cutting the clock to whole seconds puts now at or just before the real time, so the frame
  // finds a little less than the full span left and a quick run shows 4s, not 5s.
  const auto now = time_point_cast<seconds>(system_clock::now());
  timer->endTime = now + days{1} + hours{2} + minutes{3} + seconds{5};
  // The start lies two spans before the end, so half the time has passed and the slider stands at
  // 0.5. The whole is 187570 s, so a tolerance of 1e-3 forgives about 187 s of delay.
  timer->startTime = timer->endTime - 2 * (days{1} + hours{2} + minutes{3} + seconds{5});
  engine.RunFrames(1);
  // The countdown reads the real clock, so a busy machine may lose a few seconds before the frame.
  EXPECT_TRUE(label->text().starts_with("1d : 2h : 3m : ")) << label->text();
  EXPECT_NE(label->text(), "1d : 2h : 3m : 5s");
  EXPECT_NEAR(timer->slider->value(), 0.5f, 1e-3);
  EXPECT_TRUE(timer->gameObject().activeSelf());
  timer->endTime = now - seconds{1};
  engine.RunFrames(1);
  EXPECT_FALSE(timer->gameObject().activeSelf());
}

}  // namespace
