#pragma once
// ShowEmojiAnimation: the townsperson speaking shows an emote (love, hunger, anger, sadness).
#include <memory>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"
#include "town/overworld_animations_manager.h"

class ShowEmojiAnimation : public engine::DialogueAction {
 public:
  Overworld_Animations_Manager::Animation_Type animation_Type = Overworld_Animations_Manager::Animation_Type::love;

  static std::unique_ptr<ShowEmojiAnimation> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
