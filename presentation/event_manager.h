#pragma once
// EventManager: the holiday under way, during which some items can be found and the battle
// starts with its own sting. A missing instance means no holiday.
#include "platform/core/component.h"

class EventManager : public engine::Cloneable<EventManager> {
 public:
  enum class EventType : int { None = 0, Winter = 1, Thanksgiving = 2, Halloween = 3, Summer = 4, ValentinesDay = 5 };

  static inline EventManager* instance = nullptr;
  EventType eventType = EventType::None;

 protected:
  void Awake() override {
    if (!instance) instance = this;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
