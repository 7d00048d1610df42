#pragma once
// GFLog: the publisher shell's logger. Its debug and info levels take the game's most frequent
// messages and write nothing; warnings are written while the minimum level allows them, errors
// always, each as "[GFLog]: " and the message.
#include <string>
#include <string_view>

#include "platform/core/math.h"

class GFLog {
 public:
  enum class LogLevel { Debug = 1, Debug2 = 2, Debug3 = 3, Info = 4, Warning = 5, Error = 6 };
  /// Nothing changes it.
  static inline LogLevel MinLogLevel = LogLevel::Debug;

  /// "[GFLog]: " and the message.
  [[nodiscard]] static std::string GetFormatMsg(std::string_view msg);
  /// The message in a rich-text colour tag: "<color=#RRGGBBAA>" ... "</color>".
  [[nodiscard]] static std::string CoverByColor(std::string_view msg, engine::Color color);
  [[nodiscard]] static std::string GetLogColorMsg(std::string_view msg, engine::Color color);

  /// The formatted message in its colour, at information level.
  static void Log(std::string_view msg, engine::Color color);
  static void LogWarning(std::string_view msg);
  static void LogError(std::string_view msg);

  static void Debug(std::string_view) noexcept {}
  static void Debug2(std::string_view) noexcept {}
  static void Debug3(std::string_view) noexcept {}
  static void Info(std::string_view) noexcept {}
  static void Warning(std::string_view msg);
  static void Error(std::string_view msg) { LogError(msg); }
};
