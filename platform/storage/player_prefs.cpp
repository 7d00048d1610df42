/*
 * Keeps settings in a map in memory and copies them to and from one JSON file. The free functions
 * find the current engine's store and pass each call to it; the store loads the file when
 * constructed and saves when destroyed. Changes only set `dirty_`, so nothing reaches the disk
 * until Save runs. The typed getters fall back to the default when the key is missing or holds
 * another kind.
 */
#include "platform/storage/player_prefs.h"

#include <limits>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace engine {

PlayerPrefsStore::PlayerPrefsStore() {
  const auto& folder = Application::persistentDataPath();
  // `file_` stays empty in this case, which is what makes Save do nothing later.
  if (folder.empty()) return;
  file_ = folder / kFileName;
  Load();
}

PlayerPrefsStore::~PlayerPrefsStore() { Save(); }

void PlayerPrefsStore::Set(const std::string& key, Value value) {
  // `value` is copied here, not moved, because it is still needed below when the key exists.
  // Setting an equal value leaves `dirty_` alone and so causes no write.
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (it->second == value) return;
    it->second = std::move(value);
  }
  dirty_ = true;
}

const PlayerPrefsStore::Value* PlayerPrefsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PlayerPrefsStore::Delete(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void PlayerPrefsStore::Clear() {
  dirty_ |= !values_.empty();
  values_.clear();
}

// The JSON kinds carry the value kinds: text, integer, and float (written with a decimal point).
void PlayerPrefsStore::Save() {
  if (!dirty_ || file_.empty()) return;
  OrderedJson document = OrderedJson::object();
  for (const auto& [key, value] : values_) {
    OrderedJson& entry = document[key];
    std::visit(
        [&entry](const auto& v) {
          // Load tells int from float by the kind of JSON number, so a float 2 has to be stored as
          // 2.0 or GetFloat would not find it.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
            entry = JsonFloat(v);
          else
            entry = v;
        },
        value);
  }
  // After a failed write `dirty_` stays set, so the next Save or the destructor tries again.
  if (File::WriteAllText(file_, JsonText::Write(document))) dirty_ = false;
}

void PlayerPrefsStore::Load() {
  auto text = File::ReadAllText(file_);
  if (!text) return;
  std::string error;
  auto document = JsonText::Parse(*text, &error);
  if (!document || !document->is_object()) {
    // Keep the unreadable file beside the new one instead of writing over it.
    auto aside = file_;
    aside += ".unreadable";
    Debug::LogWarning("Stored settings " + file_.string() + " cannot be read (" + error + "); kept as " +
                      aside.string() + ", starting empty");
    File::Move(file_, aside);
    return;
  }
  // Fills the map directly and not through Set, so loading does not mark the store as changed. An
  // integer outside the int range, such as 3000000000, is no float either and ends in the warning.
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
               value.get<long long>() <= std::numeric_limits<int>::max()) {
      values_.emplace(key, value.get<int>());
    } else if (value.is_number_float()) {
      values_.emplace(key, float(value.get<double>()));
    } else {
      Debug::LogWarning("Stored setting \"" + key + "\" has no string, int or float value; left out");
    }
  }
}

namespace PlayerPrefs {
namespace {
PlayerPrefsStore& Store() { return Engine::current().Service<PlayerPrefsStore>(); }
// The pointer leads into the store's map, so use it before the key is changed or deleted.
template <class T>
const T* Get(const std::string& key) {
  const auto* value = Store().Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}
}  // namespace

void SetString(const std::string& key, std::string_view value) { Store().Set(key, std::string(value)); }
void SetInt(const std::string& key, int value) { Store().Set(key, value); }
void SetFloat(const std::string& key, float value) { Store().Set(key, value); }
std::string GetString(const std::string& key, std::string_view defaultValue) {
  const auto* v = Get<std::string>(key);
  return v ? *v : std::string(defaultValue);
}
int GetInt(const std::string& key, int defaultValue) {
  const auto* v = Get<int>(key);
  return v ? *v : defaultValue;
}
float GetFloat(const std::string& key, float defaultValue) {
  const auto* v = Get<float>(key);
  return v ? *v : defaultValue;
}
bool HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
void DeleteKey(const std::string& key) { Store().Delete(key); }
void DeleteAll() { Store().Clear(); }
void Save() { Store().Save(); }
}  // namespace PlayerPrefs

}  // namespace engine
