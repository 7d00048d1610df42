#pragma once
// VaduzurEvent: a stranger met in a room who hands over to a conversation; an answer in it may
// turn the meeting into a fight.
#include "dungeon/custom_event.h"

class VaduzurEvent : public engine::Cloneable<VaduzurEvent, CustomEvent> {
 public:
  /// Runs the authored hook (which opens the conversation) and lasts while the conversation holds
  /// the screen, so that nothing else starts beneath it.
  engine::Coroutine Interact() override;
  /// Answer 0 fights: the stranger goes and the enemy it stood for takes the hero on. Other answers
  /// leave the meeting as it is.
  void InteractFromDialogue(int choice) override;
  /// Ends the meeting without a fight (the room's event when the figure has none of its own) and
  /// queues the conversation that follows the next battle.
  void CompleteEventAndLaunchConversation(int conversation);
};
