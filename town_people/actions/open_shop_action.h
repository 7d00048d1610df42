#pragma once
// OpenShopAction: a shop keeper's conversation opens the shop: the conversation's panel goes away
// at once, the shop keeper on the townsperson (or object) talked to opens its shop window, and
// the conversation waits until the window is closed.
#include <memory>

#include "platform/core/object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class StoreAtlas;

class OpenShopAction : public engine::DialogueAction {
 public:
  engine::Ref<StoreAtlas> atlas;

  static std::unique_ptr<OpenShopAction> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
  bool StillRuns(engine::DialogueController& controller) override;
};
