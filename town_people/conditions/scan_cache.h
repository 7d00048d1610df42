#pragma once
// When a condition's shared scan is out of date: more than a second old, the clock set back by
// more than a second, or an empty scan. A fresh scan takes the time now.
#include <chrono>

namespace ScanCache {

inline bool Stale(std::chrono::system_clock::time_point& lastCheckTime, bool empty) {
  using std::chrono::seconds;
  const auto now = std::chrono::system_clock::now();
  if (!(now - lastCheckTime > seconds(1) || lastCheckTime - now > seconds(1) || empty)) return false;
  lastCheckTime = now;
  return true;
}

}  // namespace ScanCache
