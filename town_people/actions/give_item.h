#pragma once
// GiveItem: a townsperson hands items over into the town storage.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class GiveItem : public engine::DialogueAction {
 public:
  std::vector<engine::Ref<engine::GameObject>> itemsToGive;

  static std::unique_ptr<GiveItem> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
