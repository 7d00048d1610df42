/*
 * Turns the device's local date into one holiday value. The first instance to wake registers
 * itself and decides; a later one makes the registered instance decide again and then removes
 * itself, so `instance` keeps pointing at the first.
 */
#include "presentation/event_manager.h"

#include <chrono>
#include <exception>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "publisher/gf_log.h"

namespace {

engine::LocalDateTime Now() { return engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now()); }

}  // namespace

EventManager::EventManager() : currentTime(Now()) {}

EventManager::EventType EventManager::HolidayOn(int month, int day) noexcept {
  const auto within = [&](int fromMonth, int fromDay, int toMonth, int toDay) {
    // Month and day form one ordered number, 23 December being 1223, so a range may cross a
    // month's end but not the year's. That is why Winter needs two ranges, 1223 to 1231 and 101 to
    // 104.
    const int at = month * 100 + day;
    return at >= fromMonth * 100 + fromDay && at <= toMonth * 100 + toDay;
  };
  if (within(12, 23, 12, 31) || within(1, 1, 1, 4)) return EventType::Winter;
  if (within(11, 23, 11, 28)) return EventType::Thanksgiving;
  if (within(10, 23, 10, 31)) return EventType::Halloween;
  if (within(6, 15, 7, 31)) return EventType::Summer;
  if (within(2, 10, 2, 17)) return EventType::ValentinesDay;
  return EventType::None;
}

void EventManager::SetEvent() {
  if (!Singleton::Instance || !Singleton::Instance->allowHolidayEvents) {
    GFLog::Debug("节日事件已关闭");
    eventType = EventType::None;
    return;
  }
  GFLog::Debug("节日事件已开启");
  try {
    currentTime = Now();
    eventType = HolidayOn(currentTime.month, currentTime.day);
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("Failed to set event from error ") + error.what());
  }
}

void EventManager::Awake() {
  if (instance && instance != this) {
    instance->SetEvent();
    // This passes the component, not its game object, so whatever else sits on the object stays.
    engine::Destroy(this);
    return;
  }
  instance = this;
  SetEvent();
}

void EventManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}
