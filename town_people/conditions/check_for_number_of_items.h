#pragma once
// CheckForNumberOfItems: whether the town storage holds at least a number of items, as
// `isGreaterThanOrEqual` asks.
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForNumberOfItems : public engine::DialogueCondition {
 public:
  int numberOfItems = 0;
  bool isGreaterThanOrEqual = false;

  static std::unique_ptr<CheckForNumberOfItems> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
