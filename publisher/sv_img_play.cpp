// SVImgPlay: the carousel's moves, its automatic advance and its drag.
#include "publisher/sv_img_play.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

// The width must be read before MoveToSlide, which computes its goal from it: five slides of width
// 300 make the content 1500 wide. Automatic play starts last because MoveToSlide stops every
// running coroutine.
void SVImgPlay::Start() {
  if (viewport) slideWidth = viewport->rect().width;
  if (content) content->SetSizeDelta({slideWidth * Count(), content->sizeDelta().y});
  MoveToSlide(currentSlide, 0);
  StartAutoPlay();
}

void SVImgPlay::MoveToSlide(int index, float duration) {
  // The inner max keeps the range valid with no slides, when the index becomes 0.
  currentSlide = std::clamp(index, 0, std::max(Count() - 1, 0));
  StopAllCoroutines();
  StartCoroutine(Move(currentSlide, duration));
}

engine::Coroutine SVImgPlay::Move(int target, float duration) {
  if (!content) co_return;
  const engine::Vector2 start = content->anchoredPosition();
  const engine::Vector2 goal{-target * slideWidth, 0};
  float elapsed = 0;
  // A duration of 0 skips the loop, and with it the division, and goes straight to the goal.
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Smoothstep easing, slow at both ends: t = 0.25 gives about 0.16, and t = 0.5 gives 0.5.
    const float eased = t * t * (3 - 2 * t);
    content->SetAnchoredPosition(start + (goal - start) * eased);
    co_await engine::NextFrame();
  }
  // Sets the exact goal, free of rounding left by the eased steps.
  content->SetAnchoredPosition(goal);
  currentSlide = target;
}

void SVImgPlay::NextSlide() {
  if (Count() == 0) return;
  // With four slides and loop on, 3 wraps to 0. With loop off the last index stays, and Snap
  // brings the content back to it.
  if (loop || currentSlide < Count() - 1) currentSlide = (currentSlide + 1) % Count();
  Snap();
}

void SVImgPlay::PreviousSlide() {
  if (Count() == 0) return;
  // Count() is added first so the remainder is never taken of a negative number: with four slides,
  // 0 goes to 3.
  if (loop || currentSlide > 0) currentSlide = (Count() + currentSlide - 1) % Count();
  Snap();
}

void SVImgPlay::Snap() {
  StopAllCoroutines();
  StartCoroutine(Move(currentSlide, 0.2f));
}

engine::Coroutine SVImgPlay::AutoAdvance() {
  while (true) {
    co_await engine::WaitForSeconds(switchInterval);
    if (!isDragging) NextSlide();
  }
}

void SVImgPlay::StartAutoPlay() {
  // Stopping the earlier timer first keeps two from advancing the slides together.
  StopAutoPlay();
  autoPlay_ = StartCoroutine(AutoAdvance());
}

void SVImgPlay::StopAutoPlay() {
  if (autoPlay_) StopCoroutine(autoPlay_);
}

void SVImgPlay::OnBeginDrag(engine::PointerEventData& eventData) {
  if (Count() == 0) return;
  isDragging = true;
  dragStartPosition = eventData.position;
  StopAutoPlay();
}

void SVImgPlay::OnDrag(engine::PointerEventData& eventData) {
  if (Count() == 0 || !isDragging || !content) return;
  float x = content->anchoredPosition().x + (eventData.position.x - dragStartPosition.x) * dragSensitivity;
  // Four slides of width 300 keep x between -900 and 0.
  if (!loop) x = std::clamp(x, -slideWidth * (Count() - 1), 0.0f);
  content->SetAnchoredPosition({x, content->anchoredPosition().y});
  // The start moves along with the pointer, so each event adds just the distance since the
  // previous one.
  dragStartPosition = eventData.position;
}

void SVImgPlay::OnEndDrag(engine::PointerEventData&) {
  if (Count() == 0) return;
  isDragging = false;
  // Distance from the current slide's resting place. On slide 1 of width 300 that place is -300,
  // so releasing at -400 gives -100, a third of a slide; this passes the 0.3 limit and moves to
  // the next slide. A positive offset goes back one.
  const float offset = (content ? content->anchoredPosition().x : 0) + currentSlide * slideWidth;
  if (slideWidth > 0 && std::abs(offset / slideWidth) > 0.3f) {
    if (offset > 0) {
      PreviousSlide();
    } else {
      NextSlide();
    }
  } else {
    Snap();
  }
  // Comes after the snap, which stops all coroutines and would end a timer started earlier.
  StartAutoPlay();
}
