#pragma once
// CheckForProgressInInterface: whether the conversation's townsperson runs a building window
// whose completed researches number at least `progressToCheckFor`.
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForProgressInInterface : public engine::DialogueCondition {
 public:
  int progressToCheckFor = 0;

  static std::unique_ptr<CheckForProgressInInterface> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
