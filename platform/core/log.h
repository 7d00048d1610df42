#pragma once
// The engine log: info, warnings and errors to the console and to "Player.log".
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error };

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Write(LogType type, std::string_view message);

/// Sends every later line to this file too (each line flushed as written). Empty path: stop.
void SetLogFile(const std::filesystem::path& path);
/// Silences the console (tests that provoke errors on purpose); the file and listeners still get lines.
void SetConsoleEnabled(bool enabled);

using Listener = std::function<void(LogType, const std::string&)>;
int AddListener(Listener listener);
void RemoveListener(int id);
}  // namespace Debug

/// Collects the lines logged while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  const std::vector<std::pair<LogType, std::string>>& lines() const { return lines_; }

 private:
  int id_;
  std::vector<std::pair<LogType, std::string>> lines_;
};

}  // namespace engine
