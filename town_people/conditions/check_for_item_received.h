#pragma once
// CheckForItemReceived: whether the item the player handed over is one of the listed items, by
// name, whatever the letter case and surrounding spaces.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForItemReceived : public engine::DialogueCondition {
 public:
  std::vector<engine::Ref<engine::GameObject>> itemsToCheckFor;

  static std::unique_ptr<CheckForItemReceived> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
