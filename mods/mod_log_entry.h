/*
 * Holds one log message with its level, its source and the time it was made; the values are set at
 * construction and afterwards only read through const accessors.
 */
#pragma once
// ModLogEntry: one line of the mod log as the memory ring keeps it, for a log view.
#include <chrono>
#include <string>

class ModLogEntry {
 public:
  enum class LogLevel { Debug, Warning, Error };

  // Needed by the ring, whose array builds all its slots before any entry exists. Such a slot
  // holds the clock's epoch, Debug and empty texts.
  ModLogEntry() = default;
  // Takes the strings by value and moves them in, so a caller's temporaries are not copied again.
  ModLogEntry(LogLevel level, std::string modpack, std::string component, std::string message)
      : timestamp_(std::chrono::system_clock::now()),
        level_(level),
        modpack_(std::move(modpack)),
        component_(std::move(component)),
        message_(std::move(message)) {}

  [[nodiscard]] std::chrono::system_clock::time_point Timestamp() const { return timestamp_; }
  [[nodiscard]] LogLevel Level() const { return level_; }
  [[nodiscard]] const std::string& Modpack() const { return modpack_; }
  [[nodiscard]] const std::string& Component() const { return component_; }
  [[nodiscard]] const std::string& Message() const { return message_; }

 private:
  std::chrono::system_clock::time_point timestamp_{};
  LogLevel level_ = LogLevel::Debug;
  std::string modpack_;
  std::string component_;
  std::string message_;
};
