#pragma once
// CheckForLoreItemUpdated: whether the item the player handed over tells a lore entry.
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForLoreItemUpdated : public engine::DialogueCondition {
 public:
  static std::unique_ptr<CheckForLoreItemUpdated> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
