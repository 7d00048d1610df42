/*
 * Holds goes from the conversation manager to its current speaker, then to the launcher on that
 * speaker, and compares the launcher's research count with the authored number.
 */
#include "town_people/conditions/check_for_progress_in_interface.h"

#include "heroes/authored_fields.h"
#include "town/overworld_building_interface_launcher.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"

std::unique_ptr<CheckForProgressInInterface> CheckForProgressInInterface::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForProgressInInterface>();
  authored::Fields fields(json);
  fields.Read("progressToCheckFor", condition->progressToCheckFor);
  fields.Done();
  return condition;
}

bool CheckForProgressInInterface::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const Overworld_ConversationManager* talk = Overworld_ConversationManager::main;
  // Each step passes null on to the next, so having no manager, speaker or launcher ends in a
  // plain false.
  const Overworld_NPC* speaker = talk ? talk->currentNPCSpeaker.get() : nullptr;
  const auto* launcher = speaker ? speaker->GetComponent<Overworld_BuildingInterfaceLauncher>() : nullptr;
  // A threshold of 0 still needs a launcher: one with no finished research holds, a speaker
  // without one does not.
  return launcher && launcher->DetermineCompleteResearch() >= progressToCheckFor;
}
