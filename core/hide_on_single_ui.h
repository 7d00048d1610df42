#pragma once
// HideOnSingleUI: a piece of the screen (a HUD element, a button bar) that gets out of the way
// while any modal window is listed, and comes back 0.1 s after the last one has gone.
#include "core/single_ui.h"
#include "platform/core/math.h"
#include "platform/ui/ui_event.h"

namespace engine {
class Animator;
class CanvasGroup;
}

class HideOnSingleUI : public engine::Cloneable<HideOnSingleUI> {
 public:
  SingleUI::State hideState = SingleUI::State::Instant;
  SingleUI::State showState = SingleUI::State::Instant;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Animator> animator;
  /// Fired each time the piece comes back.
  engine::UiEvent<> customEventForReenable;
  /// Moves the piece far off screen while hidden.
  bool changePosition = true;
  engine::Vector3 localPosition;
  bool wasHidden = false;
  float delay = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FadeGroup(bool open);
  /// Switches the key-bound handlers of the piece (its active part) on or off.
  void SetKeysEnabled(bool enabled);
};
