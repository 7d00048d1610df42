#pragma once
// How one value is kept in a save file. Every kind the store can hold has a SaveValue<T>:
//   TypeName()         the kind's name, stored beside each key so a load of another kind fails
//   Write(value)       the value as JSON
//   Read(json, value)  into an existing value; raises SaveTypeMismatch for JSON of another kind
//
// Built in: bool, whole numbers, fractional numbers, text, dates and times, enumerations (their
// numbers), lists, the engine's vectors and colours, the random generator's state, references
// to scene objects (Ref<T>) and records. A record lists its fields once, in write order, and is
// read back by field name: a field missing from the file keeps its value, a name the record
// does not know is skipped.
//
//   struct Cost {
//     int type = 0;
//     float baseValue = 0;
//     template <class Fields> void SaveFields(Fields& fields) {
//       fields("type", type);
//       fields("baseValue", baseValue);
//     }
//   };
//
// `fields.Property(name, get, set)` serves values that live behind accessors (an "enabled" flag,
// an encoded form); `fields.reading()` tells the two sides apart where a record must.
// Other types get a kind of their own by specialising SaveValue.
#include <chrono>
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/json/json.h"
#include "platform/savestore/save_error.h"
#include "platform/util/random.h"

namespace engine {

template <class T, class Enable = void>
struct SaveValue {
  static_assert(sizeof(T) == 0,
                "This type cannot be saved: give it SaveFields(fields) or specialise engine::SaveValue for it");
};

using SaveDateTime = std::chrono::system_clock::time_point;

namespace detail {
[[noreturn]] void ThrowKindMismatch(std::string_view expected, const OrderedJson& found);

class FieldWriter;
class FieldReader;

// Date and time as UTC text with nanoseconds: "2026-12-27T17:35:13.123456789Z".
std::string FormatDateTime(SaveDateTime time);
SaveDateTime ParseDateTime(const OrderedJson& json);

// Non-finite numbers have no JSON form; they are kept as text.
OrderedJson WriteFractional(double value, bool single);
double ReadFractional(const OrderedJson& json);

// References by the store's stable identity (save_identities.cpp).
OrderedJson WriteReference(const Object* object);
Object* ReadReference(const OrderedJson& json);
}  // namespace detail

template <class T>
concept SaveRecord = std::is_class_v<T> && requires(T& record, detail::FieldWriter& writer) {
  record.SaveFields(writer);
};

template <>
struct SaveValue<bool> {
  static std::string TypeName() { return "bool"; }
  static OrderedJson Write(bool value) { return value; }
  static void Read(const OrderedJson& json, bool& value) {
    if (!json.is_boolean()) detail::ThrowKindMismatch(TypeName(), json);
    value = json.get<bool>();
  }
};

template <class T>
struct SaveValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static std::string TypeName() { return "int"; }
  static OrderedJson Write(T value) { return value; }
  static void Read(const OrderedJson& json, T& value) {
    if (json.is_number_unsigned()) {
      auto stored = json.get<std::uint64_t>();
      if (stored > std::uint64_t(std::numeric_limits<T>::max())) OutOfRange(json);
      value = T(stored);
    } else if (json.is_number_integer()) {
      auto stored = json.get<std::int64_t>();
      if (std::is_unsigned_v<T> ? stored < 0 : (stored < std::int64_t(std::numeric_limits<T>::min()) ||
                                                 stored > std::int64_t(std::numeric_limits<T>::max())))
        OutOfRange(json);
      value = T(stored);
    } else {
      detail::ThrowKindMismatch(TypeName(), json);
    }
  }

 private:
  [[noreturn]] static void OutOfRange(const OrderedJson& json) {
    throw SaveTypeMismatch("the stored whole number " + json.dump() + " does not fit this field");
  }
};

template <std::floating_point T>
struct SaveValue<T> {
  static std::string TypeName() { return "float"; }
  static OrderedJson Write(T value) { return detail::WriteFractional(double(value), std::is_same_v<T, float>); }
  static void Read(const OrderedJson& json, T& value) { value = T(detail::ReadFractional(json)); }
};

template <class T>
  requires std::is_enum_v<T>
struct SaveValue<T> {
  using Number = std::underlying_type_t<T>;
  static std::string TypeName() { return "enum"; }
  static OrderedJson Write(T value) { return static_cast<Number>(value); }
  static void Read(const OrderedJson& json, T& value) {
    Number number{};
    SaveValue<Number>::Read(json, number);
    value = static_cast<T>(number);
  }
};

template <>
struct SaveValue<std::string> {
  static std::string TypeName() { return "string"; }
  static OrderedJson Write(const std::string& value) { return value; }
  static void Read(const OrderedJson& json, std::string& value) {
    if (!json.is_string()) detail::ThrowKindMismatch(TypeName(), json);
    value = json.get_ref<const std::string&>();
  }
};

template <>
struct SaveValue<SaveDateTime> {
  static std::string TypeName() { return "dateTime"; }
  static OrderedJson Write(SaveDateTime value) { return detail::FormatDateTime(value); }
  static void Read(const OrderedJson& json, SaveDateTime& value) { value = detail::ParseDateTime(json); }
};

/// A list, element by element through the element's own kind.
template <class T, class Allocator>
struct SaveValue<std::vector<T, Allocator>> {
  static std::string TypeName() { return "list<" + SaveValue<T>::TypeName() + ">"; }
  static OrderedJson Write(const std::vector<T, Allocator>& list) {
    OrderedJson json = OrderedJson::array();
    json.get_ref<OrderedJson::array_t&>().reserve(list.size());
    for (const auto& element : list) json.push_back(SaveValue<T>::Write(element));
    return json;
  }
  static void Read(const OrderedJson& json, std::vector<T, Allocator>& list) {
    if (!json.is_array()) detail::ThrowKindMismatch(TypeName(), json);
    std::vector<T, Allocator> read;
    read.reserve(json.size());
    for (const auto& element : json) {
      T value{};
      SaveValue<T>::Read(element, value);
      read.push_back(std::move(value));
    }
    list = std::move(read);
  }
};

/// A weak handle to a scene object, component or authored asset, kept by identity.
template <class T>
struct SaveValue<Ref<T>> {
  static std::string TypeName() { return "ref"; }
  static OrderedJson Write(const Ref<T>& ref) { return detail::WriteReference(ref.get()); }
  static void Read(const OrderedJson& json, Ref<T>& ref) {
    Object* object = detail::ReadReference(json);
    T* typed = dynamic_cast<T*>(object);
    if (object && !typed)
      throw SaveTypeMismatch("the stored reference " + json.dump() + " names an object of another type");
    ref = typed;
  }
};

namespace detail {
/// Small fixed records of numbers, kept as JSON arrays ([x, y, z]); the kind's name comes from
/// the specialisation that derives from this.
template <class T, auto... Members>
struct NumberArray {
  static OrderedJson Write(const T& value) {
    return OrderedJson::array({SaveValue<MemberType<Members>>::Write(value.*Members)...});
  }
  static void Read(const OrderedJson& json, T& value) {
    if (!json.is_array() || json.size() != sizeof...(Members)) ThrowKindMismatch(SaveValue<T>::TypeName(), json);
    size_t i = 0;
    (SaveValue<MemberType<Members>>::Read(json[i++], value.*Members), ...);
  }

 private:
  template <auto Member>
  using MemberType = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
};
}  // namespace detail

template <>
struct SaveValue<Vector2> : detail::NumberArray<Vector2, &Vector2::x, &Vector2::y> {
  static std::string TypeName() { return "vector2"; }
};
template <>
struct SaveValue<Vector3> : detail::NumberArray<Vector3, &Vector3::x, &Vector3::y, &Vector3::z> {
  static std::string TypeName() { return "vector3"; }
};
template <>
struct SaveValue<Vector2Int> : detail::NumberArray<Vector2Int, &Vector2Int::x, &Vector2Int::y> {
  static std::string TypeName() { return "vector2Int"; }
};
template <>
struct SaveValue<Vector3Int> : detail::NumberArray<Vector3Int, &Vector3Int::x, &Vector3Int::y, &Vector3Int::z> {
  static std::string TypeName() { return "vector3Int"; }
};
template <>
struct SaveValue<Color> : detail::NumberArray<Color, &Color::r, &Color::g, &Color::b, &Color::a> {
  static std::string TypeName() { return "color"; }
};

/// All four words of the shared generator's state, so a loaded run continues with the same draws.
template <>
struct SaveValue<RandomGenerator::State> {
  static std::string TypeName() { return "randomState"; }
  static OrderedJson Write(const RandomGenerator::State& state) {
    return {{"s0", state.s0}, {"s1", state.s1}, {"s2", state.s2}, {"s3", state.s3}};
  }
  static void Read(const OrderedJson& json, RandomGenerator::State& state) {
    if (!json.is_object()) detail::ThrowKindMismatch(TypeName(), json);
    RandomGenerator::State read;
    for (auto [name, word] : {std::pair{"s0", &read.s0}, {"s1", &read.s1}, {"s2", &read.s2}, {"s3", &read.s3}}) {
      auto stored = json.find(name);
      if (stored == json.end()) throw SaveTypeMismatch(std::string("a random state without ") + name);
      SaveValue<std::uint32_t>::Read(*stored, *word);
    }
    state = read;
  }
};

namespace detail {
/// The write side of SaveFields: the fields in the order the record lists them.
class FieldWriter {
 public:
  explicit FieldWriter(OrderedJson& out) : out_(out) {}
  static constexpr bool reading() { return false; }

  template <class V>
  void operator()(std::string_view name, const V& value) {
    out_.emplace(std::string(name), SaveValue<V>::Write(value));
  }
  template <class Get, class Set>
  void Property(std::string_view name, Get&& get, Set&&) {
    using V = std::remove_cvref_t<decltype(get())>;
    (*this)(name, V(get()));
  }

 private:
  OrderedJson& out_;
};

/// The read side: each field the record lists is looked up by name in the file's object.
class FieldReader {
 public:
  explicit FieldReader(const OrderedJson& in) : in_(in.get_ref<const OrderedJson::object_t&>()) {}
  static constexpr bool reading() { return true; }

  template <class V>
  void operator()(std::string_view name, V& value) {
    if (const OrderedJson* stored = Find(name)) SaveValue<V>::Read(*stored, value);
  }
  template <class Get, class Set>
  void Property(std::string_view name, Get&& get, Set&& set) {
    if (const OrderedJson* stored = Find(name)) {
      std::remove_cvref_t<decltype(get())> value = get();
      SaveValue<decltype(value)>::Read(*stored, value);
      set(std::move(value));
    }
  }

 private:
  // Files are read in the order they were written, so the next field is almost always the one
  // after the last found: the search starts there.
  const OrderedJson* Find(std::string_view name) {
    for (size_t n = 0, count = in_.size(); n < count; ++n) {
      size_t i = (next_ + n) % count;
      const auto& [fieldName, value] = *(in_.begin() + std::ptrdiff_t(i));
      if (fieldName == name) {
        next_ = i + 1;
        return &value;
      }
    }
    return nullptr;
  }

  const OrderedJson::object_t& in_;
  size_t next_ = 0;
};
}  // namespace detail

template <SaveRecord T>
struct SaveValue<T> {
  static std::string TypeName() { return "record"; }
  static OrderedJson Write(const T& record) {
    OrderedJson json = OrderedJson::object();
    detail::FieldWriter writer(json);
    // SaveFields serves both sides, so it is not const; the writer only reads the fields.
    const_cast<T&>(record).SaveFields(writer);
    return json;
  }
  static void Read(const OrderedJson& json, T& record) {
    if (!json.is_object()) detail::ThrowKindMismatch(TypeName(), json);
    detail::FieldReader reader(json);
    record.SaveFields(reader);
  }
};

/// The fields of a record that cannot carry SaveFields itself (a type of another layer), listed
/// in write order by a specialisation:
///   template <> struct SaveFieldsOf<Cost> {
///     template <class Fields> static void Fields(Cost& cost, Fields& fields) { fields("type", cost.type); }
///   };
template <class T>
struct SaveFieldsOf;

template <class T>
concept ListedSaveRecord = requires { sizeof(SaveFieldsOf<T>); };

template <ListedSaveRecord T>
struct SaveValue<T> {
  static std::string TypeName() { return "record"; }
  static OrderedJson Write(const T& record) {
    OrderedJson json = OrderedJson::object();
    detail::FieldWriter writer(json);
    // The list serves both sides; the writer only reads the fields.
    SaveFieldsOf<T>::Fields(const_cast<T&>(record), writer);
    return json;
  }
  static void Read(const OrderedJson& json, T& record) {
    if (!json.is_object()) detail::ThrowKindMismatch(TypeName(), json);
    detail::FieldReader reader(json);
    SaveFieldsOf<T>::Fields(record, reader);
  }
};

/// A shared record: null for none. A record read from a file is a fresh copy, so one shared with
/// a template or a sibling is never written into.
template <class T>
  requires SaveRecord<T> || ListedSaveRecord<T>
struct SaveValue<std::shared_ptr<T>> {
  static std::string TypeName() { return SaveValue<T>::TypeName(); }
  static OrderedJson Write(const std::shared_ptr<T>& record) {
    return record ? SaveValue<T>::Write(*record) : OrderedJson(nullptr);
  }
  static void Read(const OrderedJson& json, std::shared_ptr<T>& record) {
    if (json.is_null()) {
      record.reset();
      return;
    }
    auto fresh = record ? std::make_shared<T>(*record) : std::make_shared<T>();
    SaveValue<T>::Read(json, *fresh);
    record = std::move(fresh);
  }
};

}  // namespace engine
