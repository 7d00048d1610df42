/*
 * Answers a figure's conversation by releasing the hero from the room's event, making the door
 * prefab that event's whole spawn list, and placing one door set to Chaos beside the figure.
 */
#include "dungeon/create_door.h"

#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_npc.h"
#include "platform/core/templates.h"

void CreateDoor::InteractFromDialogue(int) {
  const EventNPC* figure = GetComponent<EventNPC>();
  if (!figure || !doorPrefab) return;
  if (DungeonEvent* event = figure->dungeonEvent.get()) {
    event->cannotWalkAwayFrom = false;
    event->itemsToSpawn = {doorPrefab};
  }
  const engine::Vector3 authored = doorPrefab->transform().position();
  // A figure at x 3 gets its door at 5.2; height and depth are the prefab's.
  const engine::Vector3 at{transform().position().x + 2.2f, authored.y, authored.z};
  engine::GameObject* made = engine::Instantiate(*doorPrefab, at, 0, transform().parent());
  // Door::Start reads the preset zone to choose its look and lock, so the zone must be set before
  // that runs.
  if (Door* door = made->GetComponentInChildren<Door>()) door->SetLevel(DungeonLevel::Zone::Chaos);
}
