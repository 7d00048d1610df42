/*
 * Fires authored events according to which kinds of building stand in the town. The coroutine
 * begun in Start waits for loading to finish and then runs CheckEvents once.
 */
#include "town_people/building_exists_handler.h"

#include "platform/core/object_registry.h"
#include "town/overworld_save_manager.h"
#include "town/overworld_structure.h"

engine::Coroutine Building_Exists_Handler::CheckOnceTheTownHasLoaded() {
  co_await engine::NextFrame();
  co_await engine::WaitForFixedUpdate();
  if (auto* save = engine::FindObjectOfType<Overworld_SaveManager>()) {
    // The reference is tested again after each frame, so the wait also ends if the save manager
    // goes away meanwhile.
    const engine::Ref<Overworld_SaveManager> watched(save);
    while (watched && watched->isSavingOrLoading) co_await engine::NextFrame();
  }
  CheckEvents();
}

void Building_Exists_Handler::CheckEvents() {
  for (BuildingEvent& entry : events) {
    const auto* structure = entry.building ? entry.building->GetComponent<Overworld_Structure>() : nullptr;
    if (!structure) continue;
    const bool stands = !Overworld_Structure::StructuresOfType(*structure).empty();
    // Equality serves both wishes: with buildingExists false and no such structure standing, false
    // equals false and the event fires.
    if (stands == entry.buildingExists) entry.eventToPerform.Invoke();
  }
}
