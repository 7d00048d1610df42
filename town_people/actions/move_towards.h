#pragma once
// MoveTowards: the conversation's townsperson is let go and walks to the object carrying a tag
// (to the destination spot among its children, when it has one).
#include <memory>
#include <string>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class MoveTowards : public engine::DialogueAction {
 public:
  std::string tagName;

  static std::unique_ptr<MoveTowards> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
