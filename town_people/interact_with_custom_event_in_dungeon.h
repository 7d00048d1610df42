#pragma once
// The conversation action that hands the player's answer to the dungeon figure being talked to:
// the scene's custom event.
#include "dungeon/custom_event.h"
#include "platform/core/object_registry.h"

inline void InteractWithCustomEventInDungeon(int choice) {
  if (CustomEvent* event = engine::FindObjectOfType<CustomEvent>()) event->InteractFromDialogue(choice);
}
