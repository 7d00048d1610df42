#pragma once
// InteractWithDungeonItem: a conversation takes away items the hero carries: the first live item
// of each listed name, or only the first one found with `Any`. Spawning is not settled and does
// nothing; the shipped conversations do not use it.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class InteractWithDungeonItem : public engine::DialogueAction {
 public:
  enum class AmountNecessary : int { Any, All };
  enum class InteractType : int { Destroy, Spawn };

  std::vector<engine::Ref<engine::GameObject>> itemsToCheckFor;
  AmountNecessary amountNecessary = AmountNecessary::Any;
  InteractType interactType = InteractType::Destroy;

  static std::unique_ptr<InteractWithDungeonItem> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
