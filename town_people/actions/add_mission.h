#pragma once
// AddMission: a conversation unlocks a mission, or a list of them, and waits while their
// announcements are open. A set `mission` that is unlocked already stands for the whole action:
// nothing of the list is unlocked either.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class Missions;

class AddMission : public engine::DialogueAction {
 public:
  std::shared_ptr<Missions> mission;
  std::vector<std::shared_ptr<Missions>> missions;
  engine::Ref<engine::GameObject> window;
  std::vector<engine::Ref<engine::GameObject>> windows;
  /// Authored: the conversation goes on without waiting for the announcements.
  bool skip = false;

  static std::unique_ptr<AddMission> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
  bool StillRuns(engine::DialogueController& controller) override;
};
