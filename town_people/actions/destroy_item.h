#pragma once
// DestroyItem: the item handed over in the storage is gone for good, and no longer counts as a
// one-of-a-kind item handed over.
#include <memory>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class DestroyItem : public engine::DialogueAction {
 public:
  static std::unique_ptr<DestroyItem> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
