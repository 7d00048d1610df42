#pragma once
// AcceptOneOfAKindItem: a townsperson keeps the one-of-a-kind item handed over in the storage: it
// leaves the storage and is recorded as handed over.
#include <memory>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class AcceptOneOfAKindItem : public engine::DialogueAction {
 public:
  static std::unique_ptr<AcceptOneOfAKindItem> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
