#pragma once
// GetAchievement: a conversation earns the player an achievement.
#include <memory>
#include <string>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class GetAchievement : public engine::DialogueAction {
 public:
  std::string achievementID;

  static std::unique_ptr<GetAchievement> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
