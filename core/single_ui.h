#pragma once
// SingleUI: one modal window at a time.
//
// Showing a window (activating its object) puts it on top of the window list and closes every
// other listed window, each by its close state; the closed ones stay listed and re-open one at a
// time, most recently covered first, as the windows above them go away. Everything that acts on
// a press asks these queries first: whether a window is showing, and whether the pressed object
// belongs to the top window.
//
// The list and the time stamp belong to the running engine, so a new engine starts with none.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/transform.h"

namespace engine {
class Animator;
class CanvasGroup;
}

class SingleUI : public engine::Cloneable<SingleUI> {
 public:
  /// How a window (or a piece hidden by one) opens or closes.
  enum class State : int { Instant = 0, Fade = 1, Animation = 2 };

  /// The window list: the top window first, then the covered ones, most recently covered first.
  struct Windows {
    Windows();
    std::vector<engine::Ref<SingleUI>> singleUIs;
    /// Unscaled real time when a window was last alive (every frame while one is enabled).
    float lastTimeOpened;
  };
  [[nodiscard]] static Windows& windows();

  bool canBeIgnoredBySomeStuff = false;
  State openState = State::Animation;
  State closeState = State::Animation;
  bool hideCursor = false;
  bool destroyOnClose = false;
  /// Declares the triggers "Open" and "Close" for the Animation state.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool isSetForReenable = false;
  bool hidTheCursorFromThis = false;

  SingleUI() = default;
  SingleUI(const SingleUI& other);

  // Queries. Those that prune drop destroyed windows from the top of the list first.
  [[nodiscard]] static bool IsViewingPopUp();
  [[nodiscard]] static SingleUI* GetSingleUI();
  [[nodiscard]] static engine::Transform* GetPopUp();
  [[nodiscard]] static bool IsViewingHideCursorPopUp();
  [[nodiscard]] static bool IsViewingPopUpButItCanBeIgnored();
  /// No window is listed and at least 0.1 s have passed since the last one was alive.
  [[nodiscard]] static bool HasntBeenViewingPopUpForATime();
  /// With a window open: only objects of the top window. Without: once more than 0.1 s have
  /// passed since the last window was alive, so the press that closed it does not fall through.
  [[nodiscard]] static bool FreeToInteractWith(const engine::Transform& transform);
  /// Any listed window active and enabled (no pruning).
  [[nodiscard]] static bool HaveSingleUIShow();
  static void DestroyAll();
  static void CheckList();
  static void EnableNextSingleUI();
  [[nodiscard]] static bool HasParameter(std::string_view name, const engine::Animator* animator);

  void DisableThisUI(State state);
  void Close();
  void RemoveElement();
  void CloseAndDestroy();
  void CloseAndDestroyViaFade();
  void CloseAndDestroyViaAnimation();
  void DestroyImmediate();
  void CloseThisUI();
  void EnableThisSingleUI(State state);
  void SetOpeningState(State state) { openState = state; }
  void SetClosingState(State state) { closeState = state; }
  void ChangeState() { openState = closeState = State::Fade; }
  void SetAsChild(SingleUI* window);
  void EnableNextSingleUINow() {}
  engine::Coroutine EnableNextSingleUIAfterDelay(float delay);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] bool TransitionRunning() const { return transition_.running(); }
  void StartTransition(engine::Coroutine routine);
  void StopTransition();
  engine::Coroutine FadeIn();
  engine::Coroutine FadeOut();
  engine::Coroutine CloseWithAnimation();
  engine::Coroutine OpenWithAnimation();
  /// Waits as long as the clip now playing on the first layer has left to run.
  engine::Coroutine WaitForCurrentClip();
  /// Sets the animator's trigger and starts its transition when the state asks for it and the
  /// animator declares the trigger; false otherwise.
  bool Animate(State state, std::string_view trigger, engine::Coroutine (SingleUI::*transition)());

  engine::CoroutineHandle transition_;
};
