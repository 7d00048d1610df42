#pragma once
// CheckForTooManyLoops: holds the first `maxLoops` times it is asked, counting on one counter
// that every such condition of every graph shares, until the action ResetLoops sets it back.
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForTooManyLoops : public engine::DialogueCondition {
 public:
  static inline int currentLoops = 0;
  int maxLoops = 3;

  static std::unique_ptr<CheckForTooManyLoops> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
