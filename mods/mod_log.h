#pragma once
// ModLog: the mod log. Every step of scanning, loading and resolving modpacks and every fault
// found in a mod's files is one line of "mods.log" in the persistent data folder (the previous
// run's file stays beside it as "mods.old.log") and one entry of a ring of recent entries; each
// line also reaches the engine log, prefixed "ModLoader: ".
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mod_log_entry.h"
#include "platform/storage/line_writer.h"

class ModLog {
 public:
  using LogLevel = ModLogEntry::LogLevel;
  static constexpr int bufferSize = 5000;

  ModLog() = delete;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  /// An entry about a pack: `modpack` is its internal name, `component` the part concerned (an
  /// item's name, "item", "itemReload" or "").
  static void Log(std::string_view modpack, std::string_view component, std::string_view message);
  static void LogWarning(std::string_view modpack, std::string_view component, std::string_view message);
  static void LogError(std::string_view modpack, std::string_view component, std::string_view message);
  static void AddLog(LogLevel level, std::string_view modpack, std::string_view component, std::string_view message);

  /// The entries held, oldest first.
  [[nodiscard]] static std::vector<ModLogEntry> GetLogs();

  /// Keeps the last run's "mods.log" as "mods.old.log" and opens a fresh one.
  static void StartNewSession();
  static void EndSession();

  /// Where the current log file lies (empty before the first entry).
  [[nodiscard]] static const std::filesystem::path& currentLogFile();

 private:
  /// Starts the log on first use, and again when the data folder changed (each test engine has
  /// its own), so the file always lies in the folder in use.
  static void EnsureStarted();
  static void Write(LogLevel level, std::string_view message);
  static void Write(LogLevel level, std::string_view modpack, std::string_view component, std::string_view message);
};
