#pragma once
// CheckForItemInDungeon: whether the hero carries any, or all, of the listed items (in the
// backpack or its pouches).
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForItemInDungeon : public engine::DialogueCondition {
 public:
  enum class AmountNecessary : int { Any, All };

  std::vector<engine::Ref<engine::GameObject>> itemsToCheckFor;
  AmountNecessary amountNecessary = AmountNecessary::Any;

  static std::unique_ptr<CheckForItemInDungeon> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
