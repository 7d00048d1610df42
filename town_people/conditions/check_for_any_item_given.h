#pragma once
// CheckForAnyItemGiven: whether the player handed nothing over in the town storage.
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForAnyItemGiven : public engine::DialogueCondition {
 public:
  static std::unique_ptr<CheckForAnyItemGiven> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
