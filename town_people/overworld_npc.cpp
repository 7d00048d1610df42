// Overworld_NPC: the conversation a townsperson would play, its turn, its release.
#include "town_people/overworld_npc.h"

#include "items/item2.h"
#include "platform/dialogue/dialogue_graph.h"
#include "platform/physics/rigidbody_2d.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_follow_a_star_path.h"

std::shared_ptr<engine::DialogueGraph> Overworld_NPC::FindAlternateDialogueGraph() const {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  for (const auto& entry : alternateDialogueGraphs) {
    if (!entry.graph || !MetaProgressSaveManager::ConditionsMet(entry.conditions)) continue;
    const bool played = meta && std::find(meta->dialoguesPerformed.begin(), meta->dialoguesPerformed.end(),
                                          entry.graph->name()) != meta->dialoguesPerformed.end();
    if (entry.cannotBeReplayed && played) continue;
    return entry.graph;
  }
  return nullptr;
}

void Overworld_NPC::ChangePhase(Phase newPhase) {
  const bool valid = std::find(validPhases.begin(), validPhases.end(), newPhase) != validPhases.end();
  phase = valid ? newPhase : Phase::Idle;
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->SetEnabled(valid && newPhase == Phase::Moving);
}

void Overworld_NPC::FaceTowards(engine::Vector3 position, float delay) {
  if (delay == 0) {
    if (overworld_FollowAStarPath) overworld_FollowAStarPath->FaceTowards(position);
    return;
  }
  StopCoroutine(faceTowardsRoutine);
  faceTowardsRoutine = StartCoroutine(FaceTowardsLater(position, delay));
}

engine::Coroutine Overworld_NPC::FaceTowardsLater(engine::Vector3 position, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->FaceTowards(position);
}

void Overworld_NPC::ReleaseAllNPCs() {
  for (Overworld_NPC* npc : std::vector<Overworld_NPC*>(npcs)) {
    if (npc->IsAlive()) npc->ReleaseNPC();
  }
}

void Overworld_NPC::ReleaseNPC() {
  if (highlightCircle) highlightCircle->SetActive(false);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->mass = 1;
  if (Overworld_ConversationManager::main && Overworld_ConversationManager::main->currentNPCSpeaker == this) onConversationEnd.Invoke();
}

void Overworld_NPC::FindHome() {
  const std::string wanted = Item2::GetDisplayName(homeType);
  for (Overworld_Structure* structure : Overworld_Structure::structures) {
    if (structure->DisplayName() == wanted) {
      home = &structure->transform();
      return;
    }
  }
}
