#pragma once
// CheckForItemTypeReceived: whether the item the player handed over shares a type with the list.
#include <memory>
#include <vector>

#include "items/item2_records.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForItemTypeReceived : public engine::DialogueCondition {
 public:
  std::vector<Item2Records::ItemType> itemsToCheckFor;

  static std::unique_ptr<CheckForItemTypeReceived> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
