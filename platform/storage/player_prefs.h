#pragma once
// Stored settings: a small store of string, integer and float values by key that survives
// restarts. All of it lives in one file, "PlayerPrefs.json" in the persistent data folder, read
// when an engine first uses it and written whole (through a temporary file) by Save and when
// the engine shuts down. A key holds one kind of value; reading it as another kind gives the
// default. Main thread only, like the rest of the engine API.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

namespace PlayerPrefs {
void SetString(const std::string& key, std::string_view value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
[[nodiscard]] std::string GetString(const std::string& key, std::string_view defaultValue = "");
[[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0);
[[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f);
[[nodiscard]] bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
/// Writes the file now when anything changed since it was last written.
void Save();
}  // namespace PlayerPrefs

/// The store behind PlayerPrefs, one per engine (an engine service).
class PlayerPrefsStore {
 public:
  using Value = std::variant<std::string, int, float>;
  static constexpr const char* kFileName = "PlayerPrefs.json";

  /// Reads the file in the persistent data folder; an engine without one keeps settings in memory.
  PlayerPrefsStore();
  /// Saves what is unsaved.
  ~PlayerPrefsStore();
  PlayerPrefsStore(const PlayerPrefsStore&) = delete;
  PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

  void Set(const std::string& key, Value value);
  [[nodiscard]] const Value* Find(const std::string& key) const;
  void Delete(const std::string& key);
  void Clear();
  void Save();

 private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
