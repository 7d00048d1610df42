#pragma once
// RandomEventMaster: the window of a dungeon event in progress. So far what the backpack, the
// run director and the mini-games need: an event that accepts the item offered to it takes
// every such window away, whether one stands open, and the event, speaker and box of a dialog.
#include "platform/core/component.h"

namespace engine {
class Animator;
}
class DungeonEvent;
class EventNPC;

class RandomEventMaster : public engine::Cloneable<RandomEventMaster> {
 public:
  /// The animation of the dialog box ("Out" takes it away).
  engine::Ref<engine::Animator> eventBoxAnimator;
  /// The speaker that opened the dialog, if any.
  engine::Ref<EventNPC> npc;
  /// The event the dialog belongs to, if any.
  engine::Ref<DungeonEvent> dungeonEvent;
  bool finished = false;

  /// An event dialog stands open in the scene.
  [[nodiscard]] static bool IsOpen() { return open_ > 0; }

 protected:
  void OnEnable() override { ++open_; }
  void OnDisable() override { --open_; }

 private:
  static inline int open_ = 0;
};
