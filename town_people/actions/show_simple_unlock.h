#pragma once
// ShowSimpleUnlock: a conversation announces something with a picture and a card's texts, and
// waits while the announcement is shown (hidden counts as closed).
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"

class ShowSimpleUnlock : public engine::DialogueAction {
 public:
  engine::SpritePtr sprite;
  std::string unlockName = "ai04j";
  std::string cardName;
  std::string cardText;
  engine::Ref<engine::GameObject> window;

  static std::unique_ptr<ShowSimpleUnlock> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
  bool StillRuns(engine::DialogueController&) override { return window && window->activeInHierarchy(); }
};
