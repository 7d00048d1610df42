#pragma once
// Authored JSON records read field by field: every key a reader asks for is read with its own
// checks, a key nobody asked for is refused, and a failure names the path to the field at fault
// ("combatEffects[1].effect.type"). The item and enemy readers share it.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "heroes/authored_enum.h"
#include "heroes/authored_number.h"
#include "platform/core/math.h"
#include "platform/json/json.h"

namespace authored {

using engine::OrderedJson;
using engine::Vector2;

/// A failure inside a field, with the path to it: "combatEffects[1].effect.type".
class FieldError : public std::invalid_argument {
 public:
  FieldError(std::string path, const std::string& reason)
      : std::invalid_argument(path + ": " + reason), path_(std::move(path)), reason_(reason) {}
  /// The same failure seen from the record holding `outer`.
  [[nodiscard]] FieldError Within(const std::string& outer) const {
    return {outer + (path_.starts_with("[") ? "" : ".") + path_, reason_};
  }

 private:
  std::string path_;
  std::string reason_;
};

/// Runs `read`, blaming what fails in it on `where`.
template <class Read>
void Blaming(const std::string& where, Read read) {
  try {
    read();
  } catch (const FieldError& e) {
    throw e.Within(where);
  } catch (const std::exception& e) {
    throw FieldError(where, e.what());
  }
}

/// One authored object read key by key; keys nobody asked for are refused at the end.
class Fields {
 public:
  explicit Fields(const OrderedJson& json) : json_(json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object, found " + json.dump());
  }
  Fields(const Fields&) = delete;

  [[nodiscard]] bool Has(const char* key) const { return json_.contains(key); }

  /// `read(value)` for the key's value when the key is there.
  template <class Read>
  void With(const char* key, Read read) {
    if (!json_.contains(key)) return;
    read_.insert(key);
    Blaming(key, [&] { read(json_.at(key)); });
  }

  template <class T>
  void Read(const char* key, T& field) {
    With(key, [&](const OrderedJson& value) {
      if constexpr (std::is_enum_v<T>) {
        field = ReadEnum<T>(value);
      } else {
        ReadAuthored(value, field);
      }
    });
  }

  template <class Enum>
  void ReadEnums(const char* key, std::vector<Enum>& field) {
    With(key, [&](const OrderedJson& value) { field = Enums<Enum>(value); });
  }

  void ReadVector(const char* key, Vector2& field) {
    With(key, [&](const OrderedJson& value) { field = ToVector(value); });
  }

  void ReadVectors(const char* key, std::vector<Vector2>& field) {
    With(key, [&](const OrderedJson& value) {
      field.clear();
      for (const auto& entry : List(value)) field.push_back(ToVector(entry));
    });
  }

  /// A list of records, each made by `make(fields)`.
  template <class Record, class Make>
  void ReadRecords(const char* key, std::vector<std::shared_ptr<Record>>& field, Make make) {
    With(key, [&](const OrderedJson& value) {
      field.clear();
      const auto& list = List(value);
      for (size_t i = 0; i < list.size(); ++i) {
        Blaming("[" + std::to_string(i) + "]", [&] { field.push_back(make(list[i])); });
      }
    });
  }

  void Done() const {
    for (const auto& [key, value] : json_.items()) {
      if (!read_.contains(key)) throw std::invalid_argument("unknown field \"" + key + "\"");
    }
  }

  /// `read(entry, index)` for each entry of a list, a failure blamed on "[index]".
  template <class Read>
  static void Each(const OrderedJson& value, Read read) {
    const auto& list = List(value);
    for (size_t i = 0; i < list.size(); ++i) Blaming("[" + std::to_string(i) + "]", [&] { read(list[i], i); });
  }

  static const OrderedJson& List(const OrderedJson& value) {
    if (!value.is_array()) throw std::invalid_argument("expected a list, found " + value.dump());
    return value;
  }

  template <class Enum>
  static std::vector<Enum> Enums(const OrderedJson& value) {
    std::vector<Enum> out;
    for (const auto& entry : List(value)) out.push_back(ReadEnum<Enum>(entry));
    return out;
  }

  static Vector2 ToVector(const OrderedJson& value) {
    if (!value.is_array() || value.size() != 2) throw std::invalid_argument("expected [x, y], found " + value.dump());
    return {ReadAuthored<float>(value[0]), ReadAuthored<float>(value[1])};
  }

 private:
  const OrderedJson& json_;
  std::set<std::string> read_;
};

}  // namespace authored
