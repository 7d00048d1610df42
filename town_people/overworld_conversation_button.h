#pragma once
// Overworld_ConversationButton: one choice button of a conversation line; its click picks the
// choice it stands for.
#include <string>

#include "platform/core/component.h"

class Overworld_ConversationButton : public engine::Cloneable<Overworld_ConversationButton> {
 public:
  /// The text shown.
  std::string text;
  bool isDialogueButton = false;
  /// The choice's place among those offered.
  int dialogueButtonIndex = 0;

  /// Picks the choice, when this is a choice button.
  void PressButton();
};
