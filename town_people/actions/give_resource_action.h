#pragma once
// GiveResourceAction: a conversation adds an amount (a negative one takes it, below zero if need
// be) to one of the town's resources, and the counters show it.
#include <memory>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"
#include "town/overworld_resource_manager.h"

class GiveResourceAction : public engine::DialogueAction {
 public:
  Overworld_ResourceManager::ResourceType type = Overworld_ResourceManager::ResourceType::Food;
  int amount = 0;

  static std::unique_ptr<GiveResourceAction> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
