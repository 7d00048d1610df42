/*
 * Keeps the list of open windows and moves each window through opening, being covered and closing.
 * With A open, enabling B makes the list B, A and closes A with isSetForReenable set; when B is
 * switched off, OnDisable takes it out and EnableNextSingleUI opens A again. That flag tells a
 * covered window, which keeps its place, from one that is leaving. At most one transition
 * coroutine per window is tracked in transition_, and the closing ones end in CloseThisUI.
 */
#include "core/single_ui.h"

#include <algorithm>

#include "core/digital_cursor.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/animation/animator.h"

namespace {

constexpr float kInteractionGrace = 0.1f;  // seconds after the last window before presses count
constexpr float kFadeSpeed = 5.0f;         // alpha per second: a full fade takes 0.2 s

std::vector<engine::Ref<SingleUI>>& List() { return SingleUI::windows().singleUIs; }

float Now() { return engine::Time::realtimeSinceStartup(); }

// Only the front is pruned; destroyed windows further down stay listed until CheckList.
void PruneTop() {
  auto& list = List();
  while (!list.empty() && !list.front()) list.erase(list.begin());
}

bool Listed(const SingleUI* window) { return std::find(List().begin(), List().end(), window) != List().end(); }

void Unlist(const SingleUI* window) {
  std::erase_if(List(), [window](const engine::Ref<SingleUI>& entry) { return entry.get() == window; });
}

}  // namespace

// Starting at the current time means the grace period also applies right after the list is
// created.
SingleUI::Windows::Windows() : lastTimeOpened(Now()) {}

SingleUI::Windows& SingleUI::windows() { return engine::Engine::current().Service<Windows>(); }

// The re-open flag, the cursor flag and the transition handle are left out, so a clone starts with
// its own fresh state.
SingleUI::SingleUI(const SingleUI& other)
    : Cloneable(other),
      canBeIgnoredBySomeStuff(other.canBeIgnoredBySomeStuff),
      openState(other.openState),
      closeState(other.closeState),
      hideCursor(other.hideCursor),
      destroyOnClose(other.destroyOnClose),
      animator(other.animator),
      canvasGroup(other.canvasGroup) {}

// --- Queries ---

bool SingleUI::IsViewingPopUp() {
  PruneTop();
  return !List().empty();
}

// The query prunes first, so the front entry is a live window.
SingleUI* SingleUI::GetSingleUI() { return IsViewingPopUp() ? List().front().get() : nullptr; }

engine::Transform* SingleUI::GetPopUp() {
  SingleUI* top = GetSingleUI();
  return top ? &top->transform() : nullptr;
}

bool SingleUI::IsViewingHideCursorPopUp() {
  SingleUI* top = GetSingleUI();
  return top && top->hideCursor;
}

bool SingleUI::IsViewingPopUpButItCanBeIgnored() {
  SingleUI* top = GetSingleUI();
  return top && top->canBeIgnoredBySomeStuff;
}

bool SingleUI::HasntBeenViewingPopUpForATime() {
  if (IsViewingPopUp()) return false;
  return Now() - windows().lastTimeOpened >= kInteractionGrace;
}

bool SingleUI::FreeToInteractWith(const engine::Transform& transform) {
  SingleUI* top = GetSingleUI();
  if (!top) return Now() - windows().lastTimeOpened > kInteractionGrace;
  return &transform == &top->transform() || transform.IsChildOf(top->transform());
}

bool SingleUI::HaveSingleUIShow() {
  return std::any_of(List().begin(), List().end(),
                     [](const engine::Ref<SingleUI>& window) { return window && window->isActiveAndEnabled(); });
}

void SingleUI::DestroyAll() {
  while (!List().empty()) {
    engine::Ref<SingleUI> first = List().front();
    // Taken off the list before it is destroyed, so neither OnDisable nor OnDestroy finds it
    // listed and opens the next window in the middle of the clearing.
    List().erase(List().begin());
    if (first) engine::Destroy(&first->gameObject());
  }
}

void SingleUI::CheckList() {
  std::erase_if(List(), [](const engine::Ref<SingleUI>& window) { return !window; });
}

void SingleUI::EnableNextSingleUI() {
  // Removes the destroyed entries everywhere in the list, so the front can be used below without a
  // null test.
  CheckList();
  while (!List().empty()) {
    SingleUI* next = List().front().get();
    if (next->isSetForReenable) {
      next->EnableThisSingleUI(next->openState);
      return;
    }
    engine::Debug::LogError("SingleUI " + next->gameObject().name + " is not set for reenable but it was still part of the list");
    // Dropping the entry lets the loop go on to the next candidate and guarantees that it ends.
    List().erase(List().begin());
  }
}

bool SingleUI::HasParameter(std::string_view name, const engine::Animator* animator) {
  return animator && animator->HasParameter(name);
}

// --- One window ---

void SingleUI::OnEnable() {
  // A closing transition left running could still close the window that has just been shown.
  StopTransition();
  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
  }
  isSetForReenable = false;
  // Removed before being inserted, so a window that re-opens is never listed twice.
  Unlist(this);
  List().insert(List().begin(), this);
  CheckList();
  // A copy, because closing a window can run callbacks that change the list during the walk. The
  // first entry is this window, so it is left out.
  const std::vector<engine::Ref<SingleUI>> covered(List().begin() + 1, List().end());
  for (const engine::Ref<SingleUI>& other : covered) {
    if (other) other->DisableThisUI(other->closeState);
  }
}

void SingleUI::Start() {
  for (SingleUI* nested : gameObject().GetComponentsInChildren<SingleUI>()) {
    // The search also returns this component itself.
    if (nested == this) continue;
    engine::Debug::LogError("SingleUI component cannot be a child of another SingleUI component");
    engine::Destroy(nested);
  }
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!animator) animator = GetComponent<engine::Animator>();
}

// The grace period is counted from the last frame in which a window was updated.
void SingleUI::Update() { windows().lastTimeOpened = Now(); }

void SingleUI::OnDisable() {
  // A covered window has the flag set and keeps its place. One switched off from outside gives up
  // its place and lets the next one open.
  if (!isSetForReenable && Listed(this)) {
    Unlist(this);
    EnableNextSingleUI();
  }
  if (hideCursor && hidTheCursorFromThis) {
    if (DigitalCursor* cursor = DigitalCursor::main) cursor->Show();
  }
}

void SingleUI::OnDestroy() {
  if (!Listed(this)) return;
  // Read before the removal, as the front changes with it. Destroying a covered window must not
  // re-open anything while another is on top.
  const bool wasTop = List().front().get() == this;
  Unlist(this);
  if (wasTop) EnableNextSingleUI();
}

void SingleUI::DisableThisUI(State state) {
  // Set before anything can deactivate the object, since OnDisable reads it to decide whether the
  // window stays listed.
  isSetForReenable = true;
  // A window that is already inactive needs only the flag.
  if (!gameObject().activeInHierarchy()) return;
  Animate(state, "Close", &SingleUI::CloseWithAnimation);
  if (!canvasGroup) {
    CloseThisUI();  // nothing to fade: the window closes at once, whatever the state
    return;
  }
  if (state == State::Fade && !TransitionRunning()) StartTransition(FadeOut());
  // Without a fade the window stays visible, just not interactable, until it re-opens.
  canvasGroup->interactable = false;
}

void SingleUI::Close() {
  isSetForReenable = false;
  Unlist(this);
  DisableThisUI(closeState);
}

void SingleUI::RemoveElement() {
  // This call sets the flag, so a window that closes at once does not open the next one from
  // OnDisable; the last line here does that, exactly once. If a transition plays instead, the next
  // window opens while this one is still closing.
  DisableThisUI(closeState);
  isSetForReenable = false;
  Unlist(this);
  EnableNextSingleUI();
}

void SingleUI::CloseAndDestroy() {
  // The window stays listed until CloseThisUI destroys it; OnDestroy then opens the next one if
  // this was the top.
  destroyOnClose = true;
  DisableThisUI(closeState);
}

void SingleUI::CloseAndDestroyViaFade() {
  destroyOnClose = true;
  DisableThisUI(State::Fade);
}

void SingleUI::CloseAndDestroyViaAnimation() {
  destroyOnClose = true;
  DisableThisUI(State::Animation);
}

void SingleUI::DestroyImmediate() { engine::DestroyImmediate(&gameObject()); }

void SingleUI::CloseThisUI() {
  if (destroyOnClose) {
    engine::Destroy(&gameObject());
  } else if (gameObject().activeSelf()) {
    gameObject().SetActive(false);
  }
}

void SingleUI::EnableThisSingleUI(State state) {
  isSetForReenable = false;
  if (!gameObject().activeInHierarchy()) {
    gameObject().SetActive(true);  // runs the enabling steps: the window becomes the top
    // Still inactive means a parent is switched off, so there is nothing to animate.
    if (!gameObject().activeInHierarchy()) return;
  }
  // A window uncovered while still closing is active, so OnEnable did not run for it. Its closing
  // has to stop here, or the running transition would block the opening and then hide the window.
  StopTransition();
  if (hideCursor) {
    if (DigitalCursor* cursor = DigitalCursor::main) {
      // Noted only if the cursor was showing, which has to be checked before it is hidden.
      if (!cursor->isHidden) hidTheCursorFromThis = true;
      cursor->Hide();
    }
  }
  Animate(state, "Open", &SingleUI::OpenWithAnimation);
  if (!canvasGroup) return;
  if (state == State::Fade && !TransitionRunning()) {
    StartTransition(FadeIn());
  } else {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
  }
}

void SingleUI::SetAsChild(SingleUI* window) {
  if (window == this) {
    engine::Debug::LogError("Cannot set " + gameObject().name + " as a child of itself");
    return;
  }
  if (window) return;  // nothing asks to nest one window under another
  // Only the order changes: the window moves to the front without being enabled and without
  // closing the others.
  Unlist(this);
  List().insert(List().begin(), this);
}

engine::Coroutine SingleUI::EnableNextSingleUIAfterDelay(float delay) { co_await engine::WaitForSeconds(delay); }

// --- Transitions ---

void SingleUI::StartTransition(engine::Coroutine routine) { transition_ = StartCoroutine(std::move(routine)); }

void SingleUI::StopTransition() {
  if (transition_.running()) StopCoroutine(transition_);
  transition_ = {};
}

bool SingleUI::Animate(State state, std::string_view trigger, engine::Coroutine (SingleUI::*transition)()) {
  if (state != State::Animation || !HasParameter(trigger, animator)) return false;
  // The fades switch the animator off, so it has to be on again before it gets a trigger.
  animator->SetEnabled(true);
  animator->SetTrigger(trigger);
  // A transition already under way is kept; the trigger is set all the same and the result is
  // still true.
  if (!TransitionRunning()) StartTransition((this->*transition)());
  return true;
}

engine::Coroutine SingleUI::WaitForCurrentClip() {
  // Gives the animator the rest of the frame to act on the trigger before its current clip is
  // read.
  co_await engine::WaitForEndOfFrame();
  if (!animator) co_return;
  auto clips = animator->GetCurrentAnimatorClipInfo(0);
  if (clips.empty() || !clips.front().clip) {
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  const float speed = animator->GetCurrentAnimatorStateInfo(0).speed;
  // The frame already spent is taken off: a clip of 1 s at speed 2 with a frame of 0.02 s waits
  // 0.48 s.
  co_await engine::WaitForSeconds(clips.front().clip->length / speed - engine::Time::deltaTime());
}

engine::Coroutine SingleUI::CloseWithAnimation() {
  co_await WaitForCurrentClip();
  // The handle is dropped before closing, so callbacks set off by the deactivation find no
  // transition to stop.
  transition_ = {};
  CloseThisUI();
}

engine::Coroutine SingleUI::OpenWithAnimation() {
  co_await WaitForCurrentClip();
  transition_ = {};
  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
  }
}

engine::Coroutine SingleUI::FadeIn() {
  // An enabled animator could write the alpha against the fade.
  if (animator) animator->SetEnabled(false);
  if (canvasGroup) {
    // The fade starts from fully transparent, but the window takes input from its first frame.
    canvasGroup->alpha = 0;
    canvasGroup->interactable = true;
  }
  while (canvasGroup && canvasGroup->alpha < 1) {
    // With frames of 0.02 s the alpha grows by 0.1 each, so the fade takes about ten frames.
    canvasGroup->alpha = engine::Mathf::Clamp01(canvasGroup->alpha + kFadeSpeed * engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
  if (canvasGroup) canvasGroup->alpha = 1;
  transition_ = {};
}

engine::Coroutine SingleUI::FadeOut() {
  if (animator) animator->SetEnabled(false);
  // Starts from the present alpha, so a half transparent window needs half the time. The group is
  // tested again after each wait because it may be destroyed meanwhile; the loop then ends and the
  // window still closes.
  while (canvasGroup && canvasGroup->alpha > 0) {
    canvasGroup->alpha = engine::Mathf::Clamp01(canvasGroup->alpha - kFadeSpeed * engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
  if (canvasGroup) canvasGroup->alpha = 0;
  transition_ = {};
  CloseThisUI();
}
