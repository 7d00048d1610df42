#pragma once
// UnlockLore: the item handed over tells its lore; the conversation waits while the lore window
// is open.
#include <memory>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class UnlockLore : public engine::DialogueAction {
 public:
  engine::Ref<engine::GameObject> window;

  static std::unique_ptr<UnlockLore> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
  bool StillRuns(engine::DialogueController&) override { return static_cast<bool>(window); }
};
