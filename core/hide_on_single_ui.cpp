/*
 * Polls the pop-up state each frame and drives position, key handlers, animation and alpha from
 * it. While a window is open Update keeps refilling `delay`; once none is, it counts down before
 * anything is restored. `wasHidden` marks the two transitions, so the triggers and the event fire
 * once per change.
 */
#include "core/hide_on_single_ui.h"

#include "core/input_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/animation/animator.h"

namespace {
constexpr float kShowDelay = 0.1f;   // seconds after the last window before the piece returns
constexpr float kFadeSpeed = 2.0f;   // alpha per second: a full fade takes 0.5 s
const engine::Vector3 kParked{-9999, -9999, -9999};
}  // namespace

void HideOnSingleUI::SetKeysEnabled(bool enabled) {
  for (InputHandler* handler : gameObject().GetComponentsInChildren<InputHandler>()) handler->SetEnabled(enabled);
}

void HideOnSingleUI::Start() {
  localPosition = transform().localPosition();
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!animator) animator = GetComponent<engine::Animator>();
}

void HideOnSingleUI::Update() {
  const bool open = SingleUI::IsViewingPopUp();
  if (!open && delay > 0) {
    // With 0.04 s frames the delay goes 0.06, 0.02, -0.02, and the piece returns on the fourth
    // frame.
    delay -= engine::Time::deltaTime();
    return;
  }
  if (open) {
    delay = kShowDelay;
    if (!wasHidden && animator && hideState == SingleUI::State::Animation) animator->SetTrigger("Close");
    if (changePosition) transform().SetLocalPosition(kParked);
    SetKeysEnabled(false);  // again every frame: a handler shown meanwhile is muted too
    wasHidden = true;
  } else {
    if (wasHidden) {
      if (changePosition) transform().SetLocalPosition(localPosition);
      wasHidden = false;
      customEventForReenable.Invoke();
      if (animator && showState == SingleUI::State::Animation) animator->SetTrigger("Open");
      SetKeysEnabled(true);
    }
    // Tracked while shown, so the piece returns to where it last stood; it must follow the restore
    // above, or the parked position would be stored.
    localPosition = transform().localPosition();
  }
  FadeGroup(open);
}

void HideOnSingleUI::FadeGroup(bool open) {
  if (!canvasGroup) return;
  const SingleUI::State state = open ? hideState : showState;
  const float target = open ? 0.0f : 1.0f;
  if (state == SingleUI::State::Fade) {
    canvasGroup->alpha = engine::Mathf::MoveTowards(canvasGroup->alpha, target, kFadeSpeed * engine::Time::deltaTime());
  } else if (state == SingleUI::State::Instant) {
    canvasGroup->alpha = target;
  }
  // Applies in every state, so a piece hidden by animation, whose alpha is left alone here, still
  // stops taking input.
  canvasGroup->interactable = !open;
  canvasGroup->blocksRaycasts = !open;
}
