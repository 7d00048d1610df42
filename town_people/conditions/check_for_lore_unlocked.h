#pragma once
// CheckForLoreUnlocked: whether enough one-of-a-kind items of a type have been found and handed
// over (no longer in the town storage) for the lore they tell.
#include <memory>

#include "items/item2_records.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForLoreUnlocked : public engine::DialogueCondition {
 public:
  Item2Records::ItemType itemType{};
  int num = 0;

  static std::unique_ptr<CheckForLoreUnlocked> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
