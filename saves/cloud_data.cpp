// CloudData: the records from and into the meta-progress store, and the cloud document's JSON.
#include "saves/cloud_data.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <type_traits>

#include "platform/text/date_time_format.h"
#include "saves/meta_progress_save_manager.h"

// Shared by FieldWriter and FieldReader, so a field added here is both written and read. The key
// texts are the document format: after renaming one, the reader would no longer find that key in
// existing records and would leave the field at its default without an error.
template <class Fields>
void OldCloudData::VisitFields(Fields& fields) {
  fields("resources", resources);
  fields("runsCompleted", runsCompleted);
  fields("itemsDiscovered", itemsDiscovered);
  fields("enemysDiscovered", enemysDiscovered);
  fields("itemsUnlocked", itemsUnlocked);
  fields("storedItems", storedItems);
  fields("oneOfAKindItems", oneOfAKindItems);
  fields("metaProgressMarkers", metaProgressMarkers);
  fields("missionsUnlocked", missionsUnlocked);
  fields("missionsComplete", missionsComplete);
  fields("npcsUnlocked", npcsUnlocked);
  fields("loresUnlocked", loresUnlocked);
  fields("researches", researches);
  fields("lastRun", lastRun);
  fields("resourcesToAdd", resourcesToAdd);
  fields("availableBuildings", availableBuildings);
  fields("availableTiles", availableTiles);
  fields("dialoguesPerformed", dialoguesPerformed);
  fields("availableCostumes", availableCostumes);
  fields("completedNewResearch", completedNewResearch);
  fields("researchBuildingsDiscovered", researchBuildingsDiscovered);
  fields("completedTutorials", completedTutorials);
  fields("dateTime", dateTime);
  fields("imgData", imgData);
  fields("ModeRun", ModeRun);
  fields("Overworld", Overworld);
}

// Copies the lists and the date. imgData, ModeRun and Overworld stay unset here;
// CloudPanel::GetLocalStoryData fills them afterwards.
OldCloudData OldCloudData::FromStore(const MetaProgressSaveManager& store) {
  OldCloudData data;
  data.resources = store.resources;
  data.runsCompleted = store.runsCompleted;
  data.itemsDiscovered = store.itemsDiscovered;
  data.enemysDiscovered = store.enemysDiscovered;
  data.itemsUnlocked = store.itemsUnlocked;
  data.storedItems = store.storedItems;
  data.oneOfAKindItems = store.oneOfAKindItems;
  data.metaProgressMarkers = store.metaProgressTrackers;
  data.missionsUnlocked = store.missionsUnlocked;
  data.missionsComplete = store.missionsComplete;
  data.npcsUnlocked = store.nPCsUnlocked;
  data.loresUnlocked = store.loresUnlocked;
  data.researches = store.researchNamesComplete;
  data.lastRun = store.lastRun;
  data.resourcesToAdd = store.resourcesToAdd;
  data.availableBuildings = store.availableBuildings;
  data.availableTiles = store.availableTiles;
  data.dialoguesPerformed = store.dialoguesPerformed;
  data.availableCostumes = store.availableCostumes;
  data.completedNewResearch = store.completedNewResearch;
  data.researchBuildingsDiscovered = store.researchBuildingsDiscovered;
  // The store holds this list through a pointer that may be null; the record's list is then left
  // empty.
  if (store.completedTutorials) data.completedTutorials = *store.completedTutorials;
  data.dateTime = store.dateTime;
  return data;
}

void OldCloudData::ToStore(MetaProgressSaveManager& store) const {
  store.resources = resources;
  store.runsCompleted = runsCompleted;
  store.itemsDiscovered = itemsDiscovered;
  store.enemysDiscovered = enemysDiscovered;
  store.itemsUnlocked = itemsUnlocked;
  store.storedItems = storedItems;
  store.oneOfAKindItems = oneOfAKindItems;
  store.metaProgressTrackers = metaProgressMarkers;
  store.missionsUnlocked = missionsUnlocked;
  store.missionsComplete = missionsComplete;
  store.nPCsUnlocked = npcsUnlocked;
  store.loresUnlocked = loresUnlocked;
  store.researchNamesComplete = researches;
  store.lastRun = lastRun;
  store.resourcesToAdd = resourcesToAdd;
  store.availableBuildings = availableBuildings;
  store.availableTiles = availableTiles;
  store.dialoguesPerformed = dialoguesPerformed;
  store.availableCostumes = availableCostumes;
  store.completedNewResearch = completedNewResearch;
  store.researchBuildingsDiscovered = researchBuildingsDiscovered;
  // Installs a new list instead of writing through the old pointer, so another holder of the old
  // list does not see the change. A null pointer in the store comes back from a FromStore and
  // ToStore round trip as an empty list.
  store.completedTutorials = std::make_shared<std::vector<std::string>>(completedTutorials);
  store.dateTime = dateTime;
}

namespace {
using engine::OrderedJson;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// "2026-01-31T14:05:09.12345+08:00" (or "Z"): the moment it names.
engine::SaveDateTime ParseIso8601(const std::string& text) {
  int year, month, day, hour, minute, second, consumed = 0;
  // sscanf does not count %n in its result, so six conversions mean success. For
  // "2026-01-31T14:05:09" consumed becomes 19, the index where a fraction or an offset may start.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &consumed) != 6)
    throw std::invalid_argument("not an ISO 8601 date: " + text);
  size_t at = size_t(consumed);
  std::int64_t ticks = 0;  // 100 ns
  if (at < text.size() && text[at] == '.') {
    int digits = 0;
    for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits) {
      // Keeps at most seven digits, the resolution of 100 ns ticks; further digits are passed over
      // without rounding.
      if (digits < 7) ticks = ticks * 10 + (text[at] - '0');
    }
    // Pads a short fraction to seven digits: ".12345" gives 12345 after five digits, then 1234500
    // ticks, which is 0.12345 s.
    for (; digits < 7; ++digits) ticks *= 10;
  }
  int offsetMinutes = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    int hours = 0, minutes = 0;
    if (std::sscanf(text.c_str() + at + 1, "%2d:%2d", &hours, &minutes) != 2)
      throw std::invalid_argument("not an ISO 8601 offset: " + text);
    // "+08:00" gives 480 and "-05:30" gives -330; the sign covers the minutes as well as the
    // hours.
    offsetMinutes = (text[at] == '-' ? -1 : 1) * (hours * 60 + minutes);
    // Skips the sign and the five characters of "08:00". A shorter form such as "+8:0" parses
    // above but leaves the index off the end of the text, so the check below rejects it.
    at += 6;
  } else if (at < text.size() && text[at] == 'Z') {
    ++at;
  }
  // Rejects trailing text. A date with neither "Z" nor an offset passes and is taken as UTC, since
  // offsetMinutes is still 0.
  if (at != text.size()) throw std::invalid_argument("not an ISO 8601 date: " + text);
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  // The calendar type can hold a day that does not exist, such as 30 February, so it has to be
  // asked before the conversion to days.
  if (!date.ok()) throw std::invalid_argument("not a date: " + text);
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto local = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                     std::chrono::seconds(second) + Ticks(ticks);
  // The offset is what local time is ahead of UTC, so it is subtracted: 14:05:09 at +08:00 is
  // 06:05:09 UTC.
  const auto instant = local - std::chrono::minutes(offsetMinutes);
  // The game's clock counts nanoseconds, from the year 1677 to 2262: a date beyond is no date of it.
  if (instant < std::chrono::time_point_cast<Ticks>(engine::SaveDateTime::min()) ||
      instant > std::chrono::time_point_cast<Ticks>(engine::SaveDateTime::max()))
    throw std::invalid_argument("a date beyond the clock's range: " + text);
  // Must follow the range check: a date in the year 3000 fits in 100 ns ticks but would overflow
  // the clock's nanoseconds.
  return std::chrono::time_point_cast<engine::SaveDateTime::duration>(instant);
}

// Declared ahead because FieldWriter calls Write, and Write uses FieldWriter for nested records.
template <class T>
OrderedJson Write(const T& value);

struct FieldWriter {
  OrderedJson& object;
  template <class T>
  void operator()(const char* key, const T& value) {
    object[key] = Write(value);
  }
};

// Picks the JSON form at compile time. The order of the branches matters: dates, optionals and
// vectors are classes too, so they must be tested before the general record branch, which also has
// to leave out std::string.
template <class T>
OrderedJson Write(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    // The stored integer is the enumerator's value, so renumbering an enumeration would change the
    // meaning of existing documents.
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, engine::SaveDateTime>) {
    return engine::FormatIso8601(value);
  } else if constexpr (IsOptional<T>::value) {
    // An unset optional still gets its key, with null as the value. That keeps "no file" apart
    // from an empty text, which is written as "".
    return value ? Write(*value) : OrderedJson(nullptr);
  } else if constexpr (IsVector<T>::value) {
    OrderedJson list = OrderedJson::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    OrderedJson object = OrderedJson::object();
    FieldWriter writer{object};
    T copy = value;  // the records name their fields through a non-const visit
    // Records that offer VisitFields are visited through it; the others must have SaveFields, or
    // the instantiation does not compile.
    if constexpr (requires { copy.VisitFields(writer); }) {
      copy.VisitFields(writer);
    } else {
      copy.SaveFields(writer);
    }
    return object;
  } else {
    return value;
  }
}

template <class T>
void Read(const OrderedJson& json, T& value, const std::string& where);

struct FieldReader {
  const OrderedJson& object;
  const std::string& where;
  template <class T>
  void operator()(const char* key, T& value) {
    const auto found = object.find(key);
    if (found == object.end()) return;  // an older record: the field keeps its default
    Read(*found, value, where + "." + key);
  }
};

// The counterpart of Write, with the same division by type. `where` grows by one key per nested
// record, for example "0.oldCloudData.lastRun", and serves as the prefix of conversion errors.
template <class T>
void Read(const OrderedJson& json, T& value, const std::string& where) {
  try {
    if constexpr (IsOptional<T>::value) {
      if (json.is_null()) {
        value.reset();
      } else {
        // Reads into a separate value first, so a failed conversion leaves the optional as it was.
        typename T::value_type inner{};
        Read(json, inner, where);
        value = std::move(inner);
      }
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(json.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_same_v<T, engine::SaveDateTime>) {
      value = ParseIso8601(json.get<std::string>());
    } else if constexpr (IsVector<T>::value) {
      // The old elements go before the type check, so null yields an empty list and a value of the
      // wrong type leaves the list empty when the exception is raised.
      value.clear();
      if (json.is_null()) return;
      if (!json.is_array()) throw std::invalid_argument("not a list");
      // Each element is read in place at the end of the list. Elements share the list's path, so
      // an error names the list and not the position within it.
      for (const OrderedJson& element : json) Read(element, value.emplace_back(), where);
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
      if (!json.is_object()) throw std::invalid_argument("not a record");
      FieldReader reader{json, where};
      if constexpr (requires { value.VisitFields(reader); }) {
        value.VisitFields(reader);
      } else {
        value.SaveFields(reader);
      }
    } else {
      value = json.get<T>();
    }
  } catch (const nlohmann::json::exception& error) {
    // Turns the library's exception into the type that FromJson promises. The innermost Read does
    // this, and the outer ones let the new exception through, so the path is not prefixed twice.
    throw std::invalid_argument(where + ": " + error.what());
  }
}
}  // namespace

namespace CloudDocument {

// Writes the slots in the order of the map. If a slot text occurred twice, the later record would
// replace the earlier one under that key.
OrderedJson ToJson(const CloudMap& map) {
  OrderedJson document = OrderedJson::object();
  for (const auto& [slot, record] : map) {
    OrderedJson json = OrderedJson::object();
    json["oldCloudData"] = Write(record.oldCloudData);
    json["quickModeRunsCompleted"] = Write(record.quickModeRunsCompleted);
    json["quickRunsCompleted"] = Write(record.quickRunsCompleted);
    document[slot] = std::move(json);
  }
  return document;
}

// The map is returned complete or not at all: an error in one slot raises an exception and
// discards the slots already read.
CloudMap FromJson(const OrderedJson& document) {
  if (!document.is_object()) throw std::invalid_argument("the cloud document is not a map of slots");
  CloudMap map;
  for (const auto& [slot, json] : document.items()) {
    if (!json.is_object()) throw std::invalid_argument("slot " + slot + " is not a record");
    CloudData record;
    // The presence of this key tells the two layouts apart. The two quick-play values are optional
    // within the newer layout and stay unset when their keys are missing, which
    // CloudPanel::RunTypeCompleted handles as a case of its own.
    if (json.contains("oldCloudData")) {
      Read(json.at("oldCloudData"), record.oldCloudData, slot + ".oldCloudData");
      if (json.contains("quickModeRunsCompleted"))
        Read(json.at("quickModeRunsCompleted"), record.quickModeRunsCompleted, slot + ".quickModeRunsCompleted");
      if (json.contains("quickRunsCompleted"))
        Read(json.at("quickRunsCompleted"), record.quickRunsCompleted, slot + ".quickRunsCompleted");
    } else {
      Read(json, record.oldCloudData, slot);  // an older document: the slot's meta progress itself
    }
    map.emplace_back(slot, std::move(record));
  }
  return map;
}

// Compares the slot text exactly. The pointer refers into the map, so it must not be kept across a
// change to the map or beyond its lifetime.
const CloudData* Find(const CloudMap& map, std::string_view slot) {
  for (const auto& [key, record] : map)
    if (key == slot) return &record;
  return nullptr;
}

}  // namespace CloudDocument
