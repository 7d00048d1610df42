#pragma once
// UICarvingSpacer: a slot in a strip (the carving hand, the battle line) that grows in and
// shrinks away, so that its neighbours glide aside.
#include "platform/core/component.h"

namespace engine {
class Image;
}
class Zodo;

class UICarvingSpacer : public engine::Cloneable<UICarvingSpacer> {
 public:
  engine::Ref<engine::Image> carvingImage;
  /// Seconds a grow or shrink takes.
  float speed = 0.25f;
  /// The width the slot grew to; -1 until known.
  float startingWidth = -1;
  bool isDeleting = false;
  engine::Ref<Zodo> vuzi;

  /// The slot's width at once.
  void SetWidth(float width);
  /// Grows the slot from nothing to `width` over `speed`.
  void CreateWidth(float width);
  /// Shrinks the slot away and destroys it; an inactive slot goes at once, a second call does nothing.
  void Remove();

 protected:
  void Start() override;

 private:
  [[nodiscard]] float Width() const;
  void ApplyWidth(float width);
  /// Runs the width from `from` (the fraction of `startingWidth` at the start) to `to` over `speed`.
  engine::Coroutine Animate(float from, float to, bool destroyAtEnd);
};
