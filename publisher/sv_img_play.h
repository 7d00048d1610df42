#pragma once
// SVImgPlay: the login panel's picture carousel. A strip of slides moves one viewport width a
// slide, advances by itself every few seconds, follows a drag and settles on the nearest slide
// (more than 0.3 of a slide's width dragged goes on to the next one).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/event_handlers.h"

namespace engine {
class RectTransform;
}

class SVImgPlay : public engine::Cloneable<SVImgPlay>,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  float switchInterval = 3;
  float dragSensitivity = 1;
  bool loop = true;
  /// Settings kept for the authored panel; the carousel does not use them.
  float snapSpeed = 10;
  float minDragDistance = 50;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> viewport;
  std::vector<engine::Ref<engine::RectTransform>> slides;

  int currentSlide = 0;
  engine::Vector2 dragStartPosition;
  bool isDragging = false;
  float slideWidth = 0;

  void StartAutoPlay();
  void StopAutoPlay();
  void NextSlide();
  void PreviousSlide();
  void MoveToSlide(int index, float duration);
  void GoToSlideByIndex(int index) { MoveToSlide(index, 0.3f); }
  void Pause() { StopAutoPlay(); }
  void Resume() { StartAutoPlay(); }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  [[nodiscard]] int Count() const { return static_cast<int>(slides.size()); }
  engine::Coroutine Move(int target, float duration);
  engine::Coroutine AutoAdvance();
  void Snap();

  engine::CoroutineHandle autoPlay_;
};
