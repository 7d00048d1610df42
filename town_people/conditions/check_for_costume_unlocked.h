#pragma once
// CheckForCostumeUnlocked: whether a costume (the hero figure's animation controller) has been
// unlocked, as `isUnlocked` asks.
#include <memory>

#include "platform/animation/animator_controller.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForCostumeUnlocked : public engine::DialogueCondition {
 public:
  engine::AnimatorControllerPtr costume;
  bool isUnlocked = false;

  static std::unique_ptr<CheckForCostumeUnlocked> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
