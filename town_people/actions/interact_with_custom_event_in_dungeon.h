#pragma once
// InteractWithCustomEventInDungeon: a conversation hands the player's answer (`num`) to the
// dungeon figure being talked to: the scene's custom event.
#include <memory>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"

class InteractWithCustomEventInDungeon : public engine::DialogueAction {
 public:
  int num = 0;

  static std::unique_ptr<InteractWithCustomEventInDungeon> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
