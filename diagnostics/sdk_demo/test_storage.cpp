/*
 * Keeps the test pages' typed texts as one JSON object in a single PlayerPrefs entry, read on
 * first use and held in memory afterwards.
 */
#include "diagnostics/sdk_demo/test_storage.h"

#include <optional>

#include "platform/json/json.h"
#include "platform/storage/player_prefs.h"

namespace sdk_demo {
namespace {

std::optional<engine::OrderedJson>& Record() {
  static std::optional<engine::OrderedJson> record;
  return record;
}

engine::OrderedJson& Loaded() {
  std::optional<engine::OrderedJson>& record = Record();
  if (!record) {
    record = engine::JsonText::Parse(engine::PlayerPrefs::GetString(TestStorage::kKey, "{}"));
    // Unreadable text, or JSON that is not an object, is replaced by an empty object, so lookups
    // can go on.
    if (!record || !record->is_object()) record = engine::OrderedJson::object();
  }
  return *record;
}

}  // namespace

std::string TestStorage::Get(const std::string& key, const std::string& defaultValue) {
  const engine::OrderedJson& record = Loaded();
  const auto found = record.find(key);
  // A stored empty text counts as absent: a cleared field starts with its default again.
  if (found == record.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) return defaultValue;
  return found->get<std::string>();
}

void TestStorage::Save(const std::string& key, const std::string& value) {
  engine::OrderedJson& record = Loaded();
  record[key] = value;
  engine::PlayerPrefs::SetString(kKey, engine::JsonText::Write(record, false));
}

// The next access reads the stored text again; references obtained from Loaded end here.
void TestStorage::Reload() { Record().reset(); }

}  // namespace sdk_demo
