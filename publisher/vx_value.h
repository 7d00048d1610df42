#pragma once
// The values an SDK record holds: its declared members' and its free values'. A value knows its
// own kind; a declared member also has a declared type (VXType), which decides how JSON is read
// into it and how it is written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class VXEntity;

enum class VXKind { String, Int32, Float, Double, Int64, Bool, Enum, Record, List, Unsupported };

/// A declared type: its kind, and for an enumeration its names, for a record how to make one and
/// which records it takes, for a list its element type.
struct VXType {
  VXKind kind = VXKind::String;
  /// Shown in the "not supported" log line.
  std::string name;
  std::shared_ptr<const std::vector<std::string>> enumNames;
  std::function<std::shared_ptr<VXEntity>()> make;
  std::function<bool(const VXEntity&)> accepts;
  std::shared_ptr<const VXType> element;
};

struct VXValue;

/// An enumeration's value with its names (its text form is its name).
struct VXEnumValue {
  int value = 0;
  std::shared_ptr<const std::vector<std::string>> names;
};

/// A list with the type of its elements.
struct VXListValue {
  VXType elementType;
  std::vector<VXValue> items;
};

/// A value of a type the records do not carry, named for the log line.
struct VXUnsupportedValue {
  std::string typeName;
};

/// No value (a null), or a value of one of the supported kinds.
struct VXValue {
  std::variant<std::monostate, std::string, int32_t, float, double, int64_t, bool, VXEnumValue,
               std::shared_ptr<VXEntity>, VXListValue, VXUnsupportedValue>
      v;

  VXValue() = default;
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, VXValue>>>
  VXValue(T value) : v(std::move(value)) {}  // NOLINT: a value converts implicitly
  VXValue(const char* text) : v(std::string(text)) {}

  [[nodiscard]] bool has() const;
  [[nodiscard]] VXKind kind() const;
  template <class T>
  [[nodiscard]] const T* as() const {
    return std::get_if<T>(&v);
  }
  /// The text form: a string itself, numbers in decimal, booleans "True"/"False", an
  /// enumeration its name, a record its JSON, a list as VXJsonUtil::listToString writes it.
  [[nodiscard]] std::string Text() const;
};

/// A number's shortest decimal text ("1", "2.5", "0.1").
[[nodiscard]] std::string VXNumberText(double value);
[[nodiscard]] std::string VXNumberText(float value);
