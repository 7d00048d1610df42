#pragma once
// EventManager: the holiday the game is dressed for, decided from the device's local date when
// the holiday option is on. A missing instance means no holiday. Each scene that has one decides
// again as it wakes, so a new day shows after the next scene load.
#include "platform/core/component.h"
#include "platform/text/date_time_format.h"

class EventManager : public engine::Cloneable<EventManager> {
 public:
  enum class EventType : int { None = 0, Winter = 1, Thanksgiving = 2, Halloween = 3, Summer = 4, ValentinesDay = 5 };

  static inline EventManager* instance = nullptr;
  /// Kept with the scene's authored fields; nothing reads it.
  bool overrideTime = false;
  EventType eventType = EventType::None;
  /// The local date the holiday was last decided from.
  engine::LocalDateTime currentTime;

  EventManager();

  /// Decides `eventType` from the local date; `None` with the holiday option off. A date that
  /// cannot be read keeps the holiday it had.
  void SetEvent();
  /// The holiday of a calendar day (month 1..12).
  [[nodiscard]] static EventType HolidayOn(int month, int day) noexcept;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
