#pragma once
// Match2Card: one card of the card-pairs game. It carries an item face down; its flip
// animations show and hide the item at their turning point.
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

class GameManager;
class Match2CardMaster;

class Match2Card : public engine::Cloneable<Match2Card>,
                   public engine::AnimationEventReceiver,
                   public engine::IPointerClickHandler {
 public:
  /// Where the item lies on the card: in front of it.
  static constexpr engine::Vector3 kItemPlace{0, 0, -3};

  engine::Ref<engine::GameObject> item;
  engine::Ref<GameManager> gameManager;
  engine::Ref<Match2CardMaster> match2CardMaster;
  engine::Ref<engine::Animator> animator;
  /// Face up.
  bool flipped = false;

  /// The card's button: one click on it.
  void OnFlip();
  /// Turns the card over.
  void FlipMe();
  void ShowItem();
  void HideItem();
  void OnAnimationEvent(const engine::AnimationEventInfo& event) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;
};
