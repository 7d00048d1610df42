/*
 * Sends the conversation's current speaker walking to a tagged object. Start finds the target
 * first, then frees the speaker from the conversation, and only then gives the walking order.
 */
#include "town_people/actions/move_towards.h"

#include "heroes/authored_fields.h"
#include "platform/core/game_object.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_destination.h"

std::unique_ptr<MoveTowards> MoveTowards::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<MoveTowards>();
  authored::Fields fields(json);
  fields.Read("tagName", action->tagName);
  fields.Done();
  return action;
}

void MoveTowards::Start(engine::DialogueController&) {
  engine::GameObject* target = engine::GameObject::FindWithTag(tagName);
  Overworld_ConversationManager* talk = Overworld_ConversationManager::main;
  // Checked before the release, so a missing target or manager leaves the speaker in the
  // conversation.
  if (!target || !talk) return;
  if (auto* spot = target->GetComponentInChildren<OVerworld_NPCDestination>()) target = &spot->gameObject();
  // Taken before ReleaseSpeaker, so the walking order doesn't depend on what the manager's field
  // holds after the release.
  const engine::Ref<Overworld_NPC> walker = talk->currentNPCSpeaker;
  talk->ReleaseSpeaker();
  if (walker) walker->FindPathToTransform(&target->transform());
}
