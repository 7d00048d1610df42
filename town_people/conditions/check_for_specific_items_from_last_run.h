#pragma once
// CheckForSpecificItemsFromLastRun: whether the last run's items hold the listed ones often
// enough (each pair of a found name and a listed item of the same display name counts).
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForSpecificItemsFromLastRun : public engine::DialogueCondition {
 public:
  std::vector<engine::Ref<engine::GameObject>> items;
  int necessaryNumberOfItems = 1;

  static std::unique_ptr<CheckForSpecificItemsFromLastRun> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
