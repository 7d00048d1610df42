#pragma once
// DigitalCursor: the one cursor, moved by touch and game pad, kept across scenes.
#include "platform/core/component.h"
#include "platform/core/math.h"

class DigitalCursor : public engine::Cloneable<DigitalCursor> {
 public:
  static inline DigitalCursor* main = nullptr;

  /// The cursor's x and y in world units as last settled.
  engine::Vector2 currentPosition;
  /// Nothing hides the cursor in this edition; windows still ask.
  bool isHidden = false;

  /// Hiding and showing the cursor do nothing in this edition; windows still ask for them.
  void Hide() {}
  void Show() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
