/*
 * Shows or hides a click hint by watching other objects each frame, and destroys it once it has
 * served or the town is busy.
 */
#include "town_people/click_event.h"

#include "platform/core/object_registry.h"
#include "town_people/overworld_npc.h"

void ClickEvent::Start() {
  if (arrowParent && clickEvent) clickEvent->SetEnabled(arrowParent->activeSelf());
  StartCoroutine(RemoveInABusyTown());
}

engine::Coroutine ClickEvent::RemoveInABusyTown() {
  // Real time, so a paused or slowed game clock doesn't stretch the wait.
  co_await engine::WaitForSecondsRealtime(2);
  _npcs = NPCS ? NPCS->gameObject().GetComponentsInChildren<Overworld_NPC>() : std::vector<Overworld_NPC*>{};
  if (_npcs.size() > 2) RemoveHint();
}

void ClickEvent::Update() {
  if (!clickEvent) return;
  // A missing zezeda or exclamation counts as a reason to hide.
  const bool hidden = !zezeda || zezeda->activeSelf() || !exclamation || !exclamation->activeSelf();
  clickEvent->SetEnabled(!hidden);
  // The arrow removes the hint only in a frame in which the hint is due to show.
  if (!hidden && arrowParent && arrowParent->activeSelf()) RemoveHint();
}

void ClickEvent::RemoveHint() {
  if (clickEvent) engine::Destroy(&clickEvent->gameObject());
}
