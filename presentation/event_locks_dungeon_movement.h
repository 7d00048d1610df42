#pragma once
// EventLocksDungeonMovement: put on an object whose showing freezes the hero on the floor map
// (an event's animation that must play out); while any such object is active, room presses
// only shake the hero.
#include <algorithm>
#include <vector>

#include "platform/core/component.h"

class EventLocksDungeonMovement : public engine::Cloneable<EventLocksDungeonMovement> {
 public:
  /// The object of a registered lock is active.
  [[nodiscard]] static bool IsLocked() {
    return std::ranges::any_of(locks_, [](const EventLocksDungeonMovement* lock) { return lock->gameObject().activeInHierarchy(); });
  }

 protected:
  void Awake() override { locks_.push_back(this); }
  void OnDestroy() override { std::erase(locks_, this); }

 private:
  static inline std::vector<EventLocksDungeonMovement*> locks_;
};
