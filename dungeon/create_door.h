#pragma once
// CreateDoor: a dungeon figure that, when its conversation asks, opens a door to the Chaos zone
// beside itself; its room's event then lets the hero go and hands out only that door.
#include "dungeon/custom_event.h"
#include "platform/core/game_object.h"

class CreateDoor : public engine::Cloneable<CreateDoor, CustomEvent> {
 public:
  engine::Ref<engine::GameObject> doorPrefab;

  /// The answer's number is not used: any answer opens the door.
  void InteractFromDialogue(int num) override;
};
