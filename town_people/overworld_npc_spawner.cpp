#include "town_people/overworld_npc_spawner.h"

#include "platform/core/time.h"
#include "platform/util/random.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_manager.h"

namespace {

/// A raided town stays empty until the hero has been back to the dungeon.
bool TownStillRaided() {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  using Marker = MetaProgressSaveManager::Marker;
  return meta && meta->HasMetaProgressMarker(Marker::townRaided) && !meta->HasMetaProgressMarker(Marker::returnedToDungeonAfterRaid);
}

}  // namespace

void Overworld_NPC_Spawner::Start() {
  structure = GetComponentInParent<Overworld_Structure>();
  // Drawn so that the town's spawners do not all open their doors on the same frame.
  currentTimeToSpawn = engine::Random::Range(0.0f, 2 * timeToSpawn);
}

void Overworld_NPC_Spawner::Update() {
  if (TownStillRaided() || !spawnGenericNPCs) return;
  // A building still in the player's hand is not built yet, and may never be.
  if (structure && structure->isDragging) return;
  currentTimeToSpawn -= engine::Time::deltaTime();
  if (currentTimeToSpawn > 0) return;
  currentTimeToSpawn = timeToSpawn;
  if (!OVerworld_NPCManager::main) return;
  const engine::Vector3 at = transform().position();
  if (engine::GameObject* npc = OVerworld_NPCManager::main->SpawnAnyNPC({at.x, at.y})) SpawnNPC(npc, false);
}

void Overworld_NPC_Spawner::SpawnNPC(engine::GameObject* npc, bool setHome) {
  engine::Transform* building = transform().parent();
  OVerworld_NPCDestination* spot = building ? building->gameObject().GetComponentInChildren<OVerworld_NPCDestination>() : nullptr;
  Overworld_NPC* person = npc ? npc->GetComponent<Overworld_NPC>() : nullptr;
  if (setHome && person && structure) person->home = &structure->transform();
  if (spot && person) person->currentDestination = spot;
}
