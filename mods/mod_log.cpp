/*
 * Sends each mod log message to a file, to a ring of recent entries in memory and to the engine
 * log. The level-named calls go through Write, which passes the entry to AddLog and then the text
 * to the engine log; a direct call of AddLog leaves that second step out. AddLog has EnsureStarted
 * open a session in the current data folder before it touches the file or the ring. Both live in
 * one LogState that the static methods share, created on first use and never freed.
 */
#include "mods/mod_log.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace {

struct LogState {
  std::filesystem::path root;
  std::filesystem::path currentLogFile;
  engine::LineWriter fileWriter;
  std::array<ModLogEntry, ModLog::bufferSize> buffer;
  // Slot of the oldest entry. The entries held are the `count` slots from here on, wrapping at the
  // end of the buffer.
  int startIndex = 0;
  int count = 0;
  bool started = false;
};

LogState& State() {
  // Allocated once and kept: the ring is 5000 entries, too large for a function's static storage
  // to be rebuilt per engine.
  static auto* state = new LogState();
  return *state;
}

std::string_view LevelName(ModLog::LogLevel level) {
  switch (level) {
    case ModLog::LogLevel::Debug: return "Debug";
    case ModLog::LogLevel::Warning: return "Warning";
    case ModLog::LogLevel::Error: return "Error";
  }
  return "";
}

engine::LogType EngineType(ModLog::LogLevel level) {
  switch (level) {
    case ModLog::LogLevel::Warning: return engine::LogType::Warning;
    case ModLog::LogLevel::Error: return engine::LogType::Error;
    // Debug lands here and reaches the engine log as Info, while the file line still says "Debug".
    default: return engine::LogType::Info;
  }
}

/// A pack's part of a line: "mypack - item: x".
std::string PackLine(std::string_view modpack, std::string_view component, std::string_view message) {
  return std::string(modpack).append(" - ").append(component).append(": ").append(message);
}

void ToEngine(ModLog::LogLevel level, std::string_view text) {
  engine::Debug::Write(EngineType(level), std::string("ModLoader: ").append(text));
}

}  // namespace

void ModLog::EnsureStarted() {
  LogState& state = State();
  const std::filesystem::path root = engine::Application::persistentDataPath();
  if (state.started && state.root == root) return;
  state.root = root;
  // Resetting the two numbers is enough to empty the ring: GetLogs reads no slot beyond `count`,
  // and old entries are overwritten as new ones arrive.
  state.startIndex = 0;
  state.count = 0;
  state.started = true;
  StartNewSession();
}

void ModLog::StartNewSession() {
  LogState& state = State();
  // The writer must let go of the file before it is moved; some platforms refuse to rename an open
  // file.
  EndSession();
  state.currentLogFile = state.root / "mods.log";
  const std::filesystem::path old = state.root / "mods.old.log";
  if (engine::File::Exists(state.currentLogFile)) {
    // Clears the target name for the move. Without a current file this branch is skipped and an
    // existing mods.old.log stays as it is.
    engine::File::Delete(old);
    if (!engine::File::Move(state.currentLogFile, old)) engine::Debug::LogError("Could not keep the last mod log as mods.old.log");
  }
  // Append mode keeps the earlier lines if the move above failed and the file is still in place.
  if (!state.fileWriter.Open(state.currentLogFile, engine::LineWriter::Mode::Append)) {
    engine::Debug::LogError("Could not open the mod log " + state.currentLogFile.string());
  }
}

void ModLog::EndSession() { State().fileWriter.Close(); }

const std::filesystem::path& ModLog::currentLogFile() { return State().currentLogFile; }

void ModLog::AddLog(LogLevel level, std::string_view modpack, std::string_view component, std::string_view message) {
  EnsureStarted();
  LogState& state = State();
  // A failed write (no writer, disk full) is said once in the engine log; the entry still joins
  // the ring.
  if (!state.fileWriter.isOpen() ||
      !state.fileWriter.WriteLine(std::string(LevelName(level)) + " " + PackLine(modpack, component, message))) {
    engine::Debug::LogError("Could not write to the mod log");
  }
  // While the ring fills, this is the first free slot. Once full it is the oldest one: with
  // startIndex 4998 and count 5000, 9998 % 5000 gives 4998 again, and startIndex then moves on to
  // 4999.
  state.buffer[size_t((state.startIndex + state.count) % bufferSize)] =
      ModLogEntry(level, std::string(modpack), std::string(component), std::string(message));
  if (state.count < bufferSize) {
    ++state.count;
  } else {
    state.startIndex = (state.startIndex + 1) % bufferSize;
  }
}

std::vector<ModLogEntry> ModLog::GetLogs() {
  const LogState& state = State();
  std::vector<ModLogEntry> entries;
  entries.reserve(size_t(state.count));
  // Copies in order of age across the wrap: with startIndex 4998, i = 3 reads slot 1.
  for (int i = 0; i < state.count; ++i) entries.push_back(state.buffer[size_t((state.startIndex + i) % bufferSize)]);
  return entries;
}

void ModLog::Log(std::string_view message) { Write(LogLevel::Debug, message); }
void ModLog::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void ModLog::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void ModLog::Log(std::string_view modpack, std::string_view component, std::string_view message) {
  Write(LogLevel::Debug, modpack, component, message);
}
void ModLog::LogWarning(std::string_view modpack, std::string_view component, std::string_view message) {
  Write(LogLevel::Warning, modpack, component, message);
}
void ModLog::LogError(std::string_view modpack, std::string_view component, std::string_view message) {
  Write(LogLevel::Error, modpack, component, message);
}

void ModLog::Write(LogLevel level, std::string_view message) {
  AddLog(level, "", "", message);
  // The engine line carries the bare message, without the separators PackLine would add.
  ToEngine(level, message);
}

void ModLog::Write(LogLevel level, std::string_view modpack, std::string_view component, std::string_view message) {
  AddLog(level, modpack, component, message);
  ToEngine(level, PackLine(modpack, component, message));
}
