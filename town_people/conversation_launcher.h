#pragma once
// ConversationLauncher: a conversation a dungeon figure asks to be held once the battle under way
// is over. The number waits here until the town's conversations take it up.
#include "platform/core/component.h"

class ConversationLauncher : public engine::Cloneable<ConversationLauncher> {
 public:
  /// The conversation to open after the battle, or -1 for none.
  int conversationAfterBattle = -1;

  void LaunchConversationAfterBattle(int conversation) { conversationAfterBattle = conversation; }
};
