/*
 * Sends each line to stderr, then to an optional file, then to the listeners, all held in one
 * state shared by the whole program. LogCapture is itself a listener that stores the lines until
 * it is destroyed.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <memory>

namespace engine {
namespace {
struct LogState {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
  bool console = true;
  int nextListener = 1;
  std::map<int, Debug::Listener> listeners;
};
// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    default: return "";
  }
}
}  // namespace

namespace Debug {
void Write(LogType type, std::string_view message) {
  LogState& s = State();
  // The precision bounds the output, because a string_view need not end in a null character.
  if (s.console) std::fprintf(stderr, "%s%.*s\n", Prefix(type), int(message.size()), message.data());
  if (s.file) {
    std::fprintf(s.file.get(), "%s%.*s\n", Prefix(type), int(message.size()), message.data());
    std::fflush(s.file.get());
  }
  if (!s.listeners.empty()) {
    std::string line(message);
    auto listeners = s.listeners;  // a listener may remove itself
    // Runs in id order over the copy, so a listener removed by an earlier one still gets this
    // line.
    for (auto& [id, listener] : listeners) listener(type, line);
  }
}
void Log(std::string_view message) { Write(LogType::Info, message); }
void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void LogError(std::string_view message) { Write(LogType::Error, message); }

void SetLogFile(const std::filesystem::path& path) {
  LogState& s = State();
  s.file.reset();
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Mode "w" empties an existing file. A failed directory creation does not throw; it shows up
  // here as a failed open, and the warning then reaches only the console and listeners.
  s.file.reset(std::fopen(path.c_str(), "w"));
  if (!s.file) Write(LogType::Warning, "Cannot open the log file " + path.string());
}

void SetConsoleEnabled(bool enabled) { State().console = enabled; }

int AddListener(Listener listener) {
  LogState& s = State();
  int id = s.nextListener++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}
void RemoveListener(int id) { State().listeners.erase(id); }
}  // namespace Debug

LogCapture::LogCapture()
    : id_(Debug::AddListener([this](LogType t, const std::string& line) { lines_.emplace_back(t, line); })) {}
LogCapture::~LogCapture() { Debug::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }
// Counts matching lines, not occurrences, and the lines carry no "Error: " prefix.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& [type, line] : lines_) n += line.find(fragment) != std::string::npos;
  return n;
}

}  // namespace engine
