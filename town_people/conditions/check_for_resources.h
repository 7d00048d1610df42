#pragma once
// CheckForResources: whether the town could pay every listed amount (each at most what the
// store holds of its kind; always in debug mode), as `hasEnoughResources` asks.
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"
#include "town/overworld_resource_manager.h"

class CheckForResources : public engine::DialogueCondition {
 public:
  Overworld_ResourceManager::Resources resources;
  bool hasEnoughResources = false;

  static std::unique_ptr<CheckForResources> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
