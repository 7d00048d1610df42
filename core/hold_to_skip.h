#pragma once
// HoldToSkip: runs `OnClose` once the skip input has been held for `necessaryHold` seconds,
// showing the progress on a slider. The pointer, the pad's "cancel" or "pause", Space or
// Return count as the skip input.
#include "platform/core/component.h"
#include "platform/ui/ui_event.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

class HoldToSkip : public engine::Cloneable<HoldToSkip> {
 public:
  engine::UiEvent<> OnClose;
  engine::Ref<engine::GameObject> skipText;
  engine::Ref<engine::Slider> slider;
  float holdTime = 0;
  float necessaryHold = 1;

 protected:
  void Start() override;
  void Update() override;
};
