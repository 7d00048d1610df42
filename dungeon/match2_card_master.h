#pragma once
// Match2CardMaster: the card-pairs memory game of an event dialog. Twelve cards hide four pairs
// of good items and two pairs of curses; the player turns two at a time, and each judged pair
// costs one of six guesses. A matching pair is won, a pair of curses too.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class Animator;
class TextLabel;
class Transform;
}  // namespace engine
class GameManager;
class Match2Card;
class RandomEventMaster;

class Match2CardMaster : public engine::Cloneable<Match2CardMaster> {
 public:
  static constexpr int kCards = 12;
  /// The last cards dealt hold the curse pairs.
  static constexpr int kCurseCards = 4;

  engine::Ref<Match2Card> match2Card1;
  engine::Ref<Match2Card> match2Card2;
  /// Its children are the cards.
  engine::Ref<engine::Transform> cardParent;
  engine::Ref<engine::TextLabel> text;
  engine::Ref<engine::Animator> eventBoxAnimator;
  engine::Ref<GameManager> gameManager;
  engine::Ref<RandomEventMaster> randomEventMaster;
  int guesses = 6;

  /// One click on a card: turns it, or, with two cards turned, judges them.
  void Flip(Match2Card& match2Card);
  /// Leaves the game; refused while a card of an unfinished attempt is turned.
  void EndEvent();

 protected:
  void Start() override;

 private:
  engine::Coroutine Setup();
  void ShowGuesses();
  /// Puts the pair's two objects on the cards at the indices drawn from the pool.
  void Deal(std::vector<int>& pool, engine::GameObject* item);
  void Judge();
};
