/*
 * Passes the authored emote to the town's animation manager and keeps no handle to it; without a
 * manager nothing is shown.
 */
#include "town_people/actions/show_emoji_animation.h"

#include "heroes/authored_fields.h"

std::unique_ptr<ShowEmojiAnimation> ShowEmojiAnimation::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<ShowEmojiAnimation>();
  authored::Fields fields(json);
  fields.Read("animation_Type", action->animation_Type);
  fields.Done();
  return action;
}

void ShowEmojiAnimation::Start(engine::DialogueController&) {
  if (Overworld_Animations_Manager::main) Overworld_Animations_Manager::main->ShowAnimation(animation_Type);
}
