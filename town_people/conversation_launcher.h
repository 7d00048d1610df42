#pragma once
// ConversationLauncher: the conversations a dungeon figure holds with the hero in the run scene,
// by number. A dungeon event that ends in one asks for it after the battle under way: it starts
// once the battle is over and its effects have been checked.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/render/sprite.h"

namespace engine {
class DialogueGraph;
}

class ConversationLauncher : public engine::Cloneable<ConversationLauncher> {
 public:
  /// One conversation and the speaker the run scene shows with it.
  struct Conversation {
    std::shared_ptr<engine::DialogueGraph> dialogue;
    engine::SpritePtr portrait;
    /// The speaker's name, a text key.
    std::string name;
    float pitch = 1;
  };

  std::vector<Conversation> conversations;
  engine::CoroutineHandle launchConversationAfterBattleCoroutine;

  /// Starts conversation `num` once no battle is under way (a launch still waiting is dropped).
  void LaunchConversationAfterBattle(int num);
  /// Starts conversation `num` now; nothing for a number the list does not have.
  void LaunchConversation(int num);

 private:
  engine::Coroutine LaunchAfterBattle(int num);
};
