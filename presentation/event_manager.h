#pragma once
// EventManager: the holiday events during which some items can be found.
class EventManager {
 public:
  enum class EventType : int { None = 0, Winter = 1, Thanksgiving = 2, Halloween = 3, Summer = 4, ValentinesDay = 5 };
};
