#pragma once
// WheelSlice: one slice of the prize wheel, with its prize's icon below it; it pays the prize
// and flashes when the wheel stops on it.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class Image;
}
class GameManager;

class WheelSlice : public engine::Cloneable<WheelSlice> {
 public:
  /// How long the slice flashes, and how much brighter it starts.
  static constexpr float kFlashSeconds = 0.8f;
  static constexpr float kFlashBrightness = 2;

  engine::Ref<engine::Image> spriteRenderer;
  engine::Color myColor = engine::Color::white();
  engine::Ref<GameManager> gameManager;

  /// Pays the slice's prize and flashes the slice.
  engine::Coroutine Flash();

 protected:
  void Start() override;
};
