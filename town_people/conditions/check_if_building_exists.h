#pragma once
// CheckIfBuildingExists: whether the town has built as many structures of the listed kinds as
// the list is long, as `isTrue` asks. Copies of one kind add up.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckIfBuildingExists : public engine::DialogueCondition {
 public:
  std::vector<engine::Ref<engine::GameObject>> itemsToCheckFor;
  bool isTrue = false;

  static std::unique_ptr<CheckIfBuildingExists> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
