#pragma once
// ResetLoops: a conversation lets its loops start counting again, in its check, as the
// conversation reaches it.
#include <memory>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class ResetLoops : public engine::DialogueAction {
 public:
  static std::unique_ptr<ResetLoops> Read(const engine::OrderedJson& fields);
  bool StillRuns(engine::DialogueController& controller) override;
};
