#pragma once
// GFLog: the publisher shell's logger. Its debug levels take the game's most frequent messages
// and write nothing; they never reach the log.
#include <string_view>

class GFLog {
 public:
  static void Debug(std::string_view) noexcept {}
  static void Debug2(std::string_view) noexcept {}
};
