/*
 * Switches emotion bubbles so that at most one in the list is left showing. Without a current
 * speaker the object keeps its old position, and a type with no entry leaves them all hidden.
 */
#include "town/overworld_animations_manager.h"

#include "platform/core/transform.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"

void Overworld_Animations_Manager::ShowAnimation(Animation_Type type) {
  for (const Animation& animation : animations) {
    if (animation.bubble) animation.bubble->SetActive(false);
  }
  if (const auto* talk = Overworld_ConversationManager::main; talk && talk->currentNPCSpeaker) {
    transform().SetPosition(talk->currentNPCSpeaker->transform().position());
  }
  for (const Animation& animation : animations) {
    if (animation.animation_Type != type) continue;
    if (animation.bubble) animation.bubble->SetActive(true);
    return;
  }
}
