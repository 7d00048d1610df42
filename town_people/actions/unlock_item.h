#pragma once
// UnlockItem: a conversation unlocks items for later runs and announces them; it waits while the
// announcement is open.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class UnlockItem : public engine::DialogueAction {
 public:
  std::vector<engine::Ref<engine::GameObject>> itemsToGive;
  engine::Ref<engine::GameObject> window;

  static std::unique_ptr<UnlockItem> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
  bool StillRuns(engine::DialogueController&) override { return static_cast<bool>(window); }
};
