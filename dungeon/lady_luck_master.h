#pragma once
// LadyLuckMaster: the dice board of an event dialog, a push-your-luck game. Each roll of the die
// moves a marker along the track by the pips; stopping pays the prize of the total reached,
// rolling past the end brings a curse. The five prizes are drawn once and kept by the event.
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class GameManager;
class Item2;
class RandomEventMaster;
class ReplacementText;

class LadyLuckMaster : public engine::Cloneable<LadyLuckMaster> {
 public:
  engine::Ref<engine::Image> dice;
  /// Its children, in order, are the track's squares.
  engine::Ref<engine::Transform> barsParent;
  /// Index k shows k + 1 pips.
  std::vector<engine::SpritePtr> diceSprites;
  engine::Ref<ReplacementText> replacementText;
  /// The five prize frames, in prize order.
  std::vector<engine::Ref<engine::Image>> uiImages;
  engine::Ref<RandomEventMaster> randomEventMaster;
  engine::Ref<GameManager> gameManager;
  int total = 0;
  bool rolling = false;
  bool closed = false;

  /// The prize a total pays among `prizeCount` prizes: 1–4 the fifth, 5–7 the fourth, 8–9 the
  /// third, 10–11 the second, 12 the first (the last that exists on a shorter list); none for 0
  /// or above 12.
  [[nodiscard]] static std::optional<int> PrizeIndex(int total, int prizeCount);

  /// Rolls the die; the first roll marks the event done. Nothing while a roll runs.
  void RollDice();
  /// The roll showing face `num` (0 to 5): the die tumbles, the marker moves, the track lights.
  engine::Coroutine SetSquares(int num);
  /// Stops and takes the prize of the total (once).
  void EndEvent();

 protected:
  void Start() override;

 private:
  engine::Coroutine Setup();
  /// The prizes shown (the event's, when the dialog has one).
  std::vector<engine::Ref<Item2>> prizes_;
};
