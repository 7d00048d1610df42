#pragma once
// WheelMaster: the prize wheel of an event dialog. Six prizes, drawn once per event, sit on the
// slices; a spin (free at first, then 3 gold dearer each time) turns the wheel until it slows
// to a stop with a slice under the pointer at the top, whose prize is paid. The price and the
// prizes are kept by the event, so the same wheel comes back on a later visit.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class Animator;
class TextLabel;
class Transform;
}  // namespace engine
class GameManager;
class RandomEventMaster;

class WheelMaster : public engine::Cloneable<WheelMaster> {
 public:
  /// Each spin after the first costs this much more than the one before.
  static constexpr int kPriceStep = 3;
  /// A wheel slower than this that stops farther than `kStopWindow` degrees from a slice's
  /// middle turns slowly back at `kTurnBackPower`.
  static constexpr float kStopPower = 10;
  static constexpr float kStopWindow = 25;
  static constexpr float kTurnBackPower = -50;
  /// The pointer ticks at most this often.
  static constexpr float kTickSeconds = 0.12f;

  engine::Ref<engine::Transform> wheelParent;
  /// Degrees per second; negative while the wheel turns back.
  float power = 0;
  bool spinning = false;
  engine::Ref<engine::Animator> eventBoxAnimator;
  engine::Ref<engine::TextLabel> spinButtonText;
  engine::Ref<RandomEventMaster> randomEventMaster;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Transform> lastClosest;
  float time = 0;

  /// Shows the price of the next spin on the button.
  void UpdateText();
  /// Pays and starts a spin; nothing while the wheel turns, a pop-up when the gold is short.
  void Spin();
  /// Leaves the wheel; nothing while it turns or once left.
  void EndEvent();
  /// The sorting order of the sprites under every slice.
  static void SetAllWheeltemsToLayer(int layer);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Setup();
  /// The prizes for a wheel seen for the first time, in drawn order.
  void DrawPrizes();
  /// The slice under the pointer and its distance from it in degrees (999 without slices).
  [[nodiscard]] engine::Transform* ClosestSlice(float& distance) const;
};
