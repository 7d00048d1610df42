// MetaProgressHandler: the reactions, the markers and the building check.
#include "frontend/meta_progress_handler.h"

#include "platform/core/game_object.h"
#include "town/overworld_structure.h"

// Runs the progress reactions first, then adds the markers, and leaves the building reactions to a
// coroutine that waits a little over half a second.
void MetaProgressHandler::Start() {
  for (const MetaProgressEvent& event : events) {
    if (event.eventToPerform && MetaProgressSaveManager::ConditionMet(event.condition)) event.eventToPerform();
  }
  // A reaction above may have switched this object off; then no markers are added and the building
  // check never starts.
  if (!gameObject().activeInHierarchy()) return;
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    for (const auto marker : markersToAdd) meta->AddMetaProgressMarker(marker);
  }
  StartCoroutine(CheckBuildings());
}

engine::Coroutine MetaProgressHandler::CheckBuildings() {
  // The town's structures have all started by then.
  co_await engine::WaitForSeconds(0.25f);
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  co_await engine::WaitForSeconds(0.25f);
  for (const BuildingEvent& event : buildingEvents) {
    const auto* structure = event.building ? event.building->GetComponent<Overworld_Structure>() : nullptr;
    if (!structure || !event.eventToPerform) continue;
    // Both flags must agree: with buildingBuilt false, an empty list gives built false, so the
    // reaction runs.
    const bool built = !Overworld_Structure::StructuresOfType(*structure).empty();
    if (built == event.buildingBuilt) event.eventToPerform();
  }
}
