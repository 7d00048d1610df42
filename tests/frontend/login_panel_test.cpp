// The login panel's caption and carousel: the dots of "游戏登录中" cycle every 0.3 s; the
// carousel goes round from its last slide to its first when it loops, and a drag past 0.3 of a
// slide's width goes on to the next slide while one of exactly 0.3 snaps back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "publisher/sv_img_play.h"
#include "publisher/txt_game_loging.h"

namespace {

TEST(LoginCaption, TheDotsGrowEveryThreeTenthsOfASecondAndStartAgain) {
  engine::HeadlessEngine engine;
  engine::GameObject* go = engine::GameObject::Create("LoginCaption");
  go->AddComponent<engine::RectTransform>();
  auto* label = go->AddComponent<engine::TextLabel>();
  // The object is inactive while the component is added, so the caption wakes only once its label
  // is set.
  go->SetActive(false);
  auto* caption = go->AddComponent<TxtGameLoging>();
  caption->txtGameLoging = label;
  go->SetActive(true);
  // Read before any frame has run: waking alone must already write the first caption, with one
  // dot.
  std::vector<std::string> seen{label->text()};
  // The steps reach 0.3, 0.6 and 0.9 s, giving two dots, three dots and one again, so a full round
  // takes 0.9 s.
  for (int step = 0; step < 3; ++step) {
    engine.RunSeconds(0.3f);
    seen.push_back(label->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"游戏登录中.", "游戏登录中..", "游戏登录中...", "游戏登录中."}));
}

// Fixture that builds a carousel from bare objects. Slide n is in view when the strip's x is -100
// n, which is what the tests compare.
class Carousel : public testing::Test {
 protected:
  /// Three slides of 100 units in a viewport of 100.
  SVImgPlay& Make(bool loop) {
    engine::GameObject* view = engine::GameObject::Create("Viewport");
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 50});
    engine::GameObject* strip = engine::GameObject::Create("Strip", &view->transform());
    auto* content = strip->AddComponent<engine::RectTransform>();
    // The component sits on the viewport's object and moves the strip, its child, which in turn
    // carries the slides.
    auto* carousel = view->AddComponent<SVImgPlay>();
    carousel->loop = loop;
    carousel->viewport = view->GetComponent<engine::RectTransform>();
    carousel->content = content;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* slide = engine::GameObject::Create("Slide", &strip->transform());
      carousel->slides.emplace_back(slide->AddComponent<engine::RectTransform>());
    }
    // The frames run only after loop, viewport, content and slides are filled in, so the carousel
    // first works with all of them present.
    engine.RunFrames(2);
    return *carousel;
  }
  // A whole drag in one move of dx along x: begin, move, release. The half second afterwards lets
  // the carousel come to rest, so that a test reads the final position and not one on the way.
  void Drag(SVImgPlay& carousel, float dx) {
    engine::PointerEventData event;
    event.position = {200, 100};
    carousel.OnBeginDrag(event);
    event.position.x += dx;
    carousel.OnDrag(event);
    carousel.OnEndDrag(event);
    engine.RunSeconds(0.5f);
  }

  engine::HeadlessEngine engine;
};

TEST_F(Carousel, ALoopingCarouselGoesFromItsLastSlideToItsFirst) {
  SVImgPlay& looping = Make(true);
  // Both carousels are put on slide 2, the last, at x = -200, before the step that tells them
  // apart.
  looping.MoveToSlide(2, 0);
  engine.RunFrames(2);
  looping.NextSlide();
  engine.RunSeconds(0.5f);
  // The looping one goes from index 2 to 0, and its strip returns to x = 0 instead of running on
  // to -300.
  EXPECT_EQ(looping.currentSlide, 0);
  EXPECT_FLOAT_EQ(looping.content->anchoredPosition().x, 0);

  SVImgPlay& stopping = Make(false);
  stopping.MoveToSlide(2, 0);
  engine.RunFrames(2);
  stopping.NextSlide();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(stopping.currentSlide, 2) << "without the loop it stays on its last slide";
  EXPECT_FLOAT_EQ(stopping.content->anchoredPosition().x, -200);
}

TEST_F(Carousel, ADragPastThreeTenthsOfASlideGoesOnAndOneOfThreeTenthsSnapsBack) {
  SVImgPlay& carousel = Make(true);
  // The drags build on each other. With slides 100 wide the limit is 30 units: 31 to the left goes
  // from slide 0 to 1, 30 stays on 1, and 31 to the right returns to 0. The comparison is
  // therefore strict.
  Drag(carousel, -31);
  EXPECT_EQ(carousel.currentSlide, 1);
  EXPECT_FLOAT_EQ(carousel.content->anchoredPosition().x, -100);
  Drag(carousel, -30);
  EXPECT_EQ(carousel.currentSlide, 1) << "0.3 of a width is not enough";
  EXPECT_FLOAT_EQ(carousel.content->anchoredPosition().x, -100);
  Drag(carousel, 31);
  EXPECT_EQ(carousel.currentSlide, 0) << "a drag to the right goes back";
}

}  // namespace
