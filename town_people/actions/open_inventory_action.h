#pragma once
// OpenInventoryAction: a townsperson asks for an item: the storage screen opens for the player to
// pick one, and the conversation waits while it is open.
#include <memory>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class OpenInventoryAction : public engine::DialogueAction {
 public:
  engine::Ref<engine::GameObject> inventoryInterface;

  static std::unique_ptr<OpenInventoryAction> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
  bool StillRuns(engine::DialogueController& controller) override;
};
