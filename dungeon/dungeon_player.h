#pragma once
// DungeonPlayer: the hero's figure on the floor map. So far what the run director asks of it;
// the walk from room to room, the rooms it sees and the events it starts come with the map.
#include "platform/core/component.h"

class DungeonEvent;

class DungeonPlayer : public engine::Cloneable<DungeonPlayer> {
 public:
  static inline DungeonPlayer* main = nullptr;

  /// The figure walks between rooms.
  bool isMoving = false;
  /// The figure walks back from a locked door.
  bool isMovingFromLockedDoor = false;

  /// Snaps the figure to the closest room.
  void MoveToClosestRoom() {}
  /// Recomputes which rooms the figure can see and reach.
  void FindReachableEvents() {}
  /// Plays the relevant event where the figure stands.
  void StartEvent() {}
  /// The unfinished event of the room at the point, or none.
  [[nodiscard]] static DungeonEvent* GetRelevantEvent(float, float) { return nullptr; }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
