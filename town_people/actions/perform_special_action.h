#pragma once
// PerformSpecialAction: a conversation changes the town: shows the new-run button, unlocks a
// building, tile, hero or costume with its announcement, opens the speaker's building window, or
// points the build and destroy icons out. It waits while the announcement it opened is shown.
//
// As the node's other run state, `window` and `skip` stay from one use of the node to the next:
// once a use had no window to wait for, later uses never wait either.
#include <memory>

#include "heroes/character.h"
#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

namespace engine {
class AnimatorController;
}

class PerformSpecialAction : public engine::DialogueAction {
 public:
  enum class ActionType : int { EnableRunButton, AddBuilding, OpenInterface, PulseBuild, UnlockCharacter, UnlockCostume, PulseDestroy };

  ActionType actionType = ActionType::EnableRunButton;
  /// A structure template or a tile for sale (AddBuilding).
  engine::Ref<engine::GameObject> genericObject;
  Character::CharacterName character = Character::CharacterName::Any;
  std::shared_ptr<const engine::AnimatorController> costume;
  engine::Ref<engine::GameObject> window;
  bool skip = false;

  static std::unique_ptr<PerformSpecialAction> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
  bool StillRuns(engine::DialogueController&) override { return !skip && window; }

 private:
  void AddBuilding();
};
