#pragma once
// Overworld_ConversationManager: the town's conversations. So far only whether a locked
// conversation (the big panel) is showing.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

class Overworld_ConversationManager : public engine::Cloneable<Overworld_ConversationManager> {
 public:
  static inline Overworld_ConversationManager* main = nullptr;

  engine::Ref<engine::GameObject> conversationPanel;
  engine::Ref<engine::GameObject> littleConversationPanel;

  /// The conversation panel is showing and it is not the little one.
  [[nodiscard]] bool InLockedConversation() const {
    return conversationPanel && conversationPanel->activeInHierarchy() && conversationPanel != littleConversationPanel;
  }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
