/*
 * Builds, one class at a time, a list of type-erased accessors: each entry pairs a declared type
 * with a getter and a setter that work on a plain VXEntity reference. A chain starts from the base
 * record's entries, each call appends one through Add, and the conversion at the end moves the
 * list out. The getters turn a missing value into an empty VXValue, and the setters take the typed
 * value out through Expect. Entries cast the entity without a check, so a table fits only objects
 * of the class it was built for, or of classes derived from it.
 */
#pragma once
// The member tables of the SDK's records. C++ has no reflection, so each record type lists its
// declared members once, in declaration order, with their JSON key annotations:
//
//   const VXMemberTable& VXRole::Table() {
//     static const VXMemberTable members = VXMembers<VXRole>(VXParam::Table())
//         .String("roleId", &VXRole::roleId)
//         .String("roleName", &VXRole::roleName);
//     return members;
//   }
//
// One generic reader and writer (JsonImpl) walk the table. A member's setter throws when the
// value does not fit it (the reader logs that and drops the key).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "publisher/vx_value.h"

/// The key annotations of a member; a Key may hold several names separated by "|".
enum class VXKeyKind { JsonKey, JsonKeyIn, JsonKeyOut, JsonKeyIgnore, JsonKeyInIgnore, JsonKeyOutIgnore };
struct VXKeyAnnotation {
  VXKeyKind kind;
  std::string Key;
};
[[nodiscard]] inline VXKeyAnnotation JsonKey(std::string key) { return {VXKeyKind::JsonKey, std::move(key)}; }
[[nodiscard]] inline VXKeyAnnotation JsonKeyIn(std::string key) { return {VXKeyKind::JsonKeyIn, std::move(key)}; }
[[nodiscard]] inline VXKeyAnnotation JsonKeyOut(std::string key) { return {VXKeyKind::JsonKeyOut, std::move(key)}; }
// These three kinds need no name, so one shared constant each stands where the others need a call.
// Being inline, each is a single object for the whole program.
inline const VXKeyAnnotation JsonKeyIgnore{VXKeyKind::JsonKeyIgnore, {}};
inline const VXKeyAnnotation JsonKeyInIgnore{VXKeyKind::JsonKeyInIgnore, {}};
inline const VXKeyAnnotation JsonKeyOutIgnore{VXKeyKind::JsonKeyOutIgnore, {}};

struct VXMember {
  std::string name;
  VXType type;
  std::vector<VXKeyAnnotation> annotations;
  // An empty VXValue from get means that the member holds nothing now.
  std::function<VXValue(const VXEntity&)> get;
  std::function<void(VXEntity&, const VXValue&)> set;
};
using VXMemberTable = std::vector<VXMember>;

namespace VXTypes {
inline VXType String() { return {VXKind::String, "String", {}, {}, {}, {}}; }
inline VXType Int32() { return {VXKind::Int32, "Int32", {}, {}, {}, {}}; }
inline VXType Float() { return {VXKind::Float, "Single", {}, {}, {}, {}}; }
inline VXType Double() { return {VXKind::Double, "Double", {}, {}, {}, {}}; }
inline VXType Int64() { return {VXKind::Int64, "Int64", {}, {}, {}, {}}; }
inline VXType Bool() { return {VXKind::Bool, "Boolean", {}, {}, {}, {}}; }
template <class R>
VXType Record() {
  // The first function makes an empty record, so code that knows only the VXType can create one.
  // The second accepts R and classes derived from it: for R = VXParam a VXResult passes, for R =
  // VXResult a plain VXParam does not.
  return {VXKind::Record, "Record", {}, [] { return std::shared_ptr<VXEntity>(std::make_shared<R>()); },
          [](const VXEntity& record) { return dynamic_cast<const R*>(&record) != nullptr; }, {}};
}
inline VXType List(VXType element) {
  // The element type sits behind a pointer because a VXType cannot contain itself by value; copies
  // of the list type share it.
  return {VXKind::List, "List`1", {}, {}, {}, std::make_shared<const VXType>(std::move(element))};
}
inline VXType Unsupported(std::string name) { return {VXKind::Unsupported, std::move(name), {}, {}, {}, {}}; }
}  // namespace VXTypes

namespace vx_detail {
// Left without a definition, so a field type that has no specialisation below stops the build
// instead of getting a wrong type tag.
template <class T>
struct Plain;
template <>
struct Plain<std::string> {
  static VXType Type() { return VXTypes::String(); }
};
template <>
struct Plain<int32_t> {
  static VXType Type() { return VXTypes::Int32(); }
};
template <>
struct Plain<float> {
  static VXType Type() { return VXTypes::Float(); }
};
template <>
struct Plain<double> {
  static VXType Type() { return VXTypes::Double(); }
};
template <>
struct Plain<int64_t> {
  static VXType Type() { return VXTypes::Int64(); }
};
template <>
struct Plain<bool> {
  static VXType Type() { return VXTypes::Bool(); }
};

// The returned reference points into the given value, so it must be copied before that value goes
// away; the setters do so at once. The throw comes before the setter has written to the field.
template <class T>
const T& Expect(const VXValue& value) {
  if (const T* held = value.as<T>()) return *held;
  throw std::invalid_argument("the value is of another type");
}
}  // namespace vx_detail

// The chain methods are &&-qualified and return the same builder, so a table is written as one
// expression; a builder kept in a named variable needs std::move for each further call.
template <class C>
class VXMembers {
 public:
  /// Starts with the members of the base record.
  explicit VXMembers(VXMemberTable base = {}) : table_(std::move(base)) {}
  // Lets the finished chain initialise a VXMemberTable directly. It works on an rvalue only,
  // because it empties the builder.
  operator VXMemberTable() && { return std::move(table_); }  // NOLINT: the finished table

  /// A member without a value while it is none.
  VXMembers&& String(std::string name, std::optional<std::string> C::*member, std::vector<VXKeyAnnotation> keys = {}) && {
    Add(std::move(name), VXTypes::String(), std::move(keys),
        [member](const C& c) { return c.*member ? VXValue(*(c.*member)) : VXValue(); },
        [member](C& c, const VXValue& v) { c.*member = vx_detail::Expect<std::string>(v); });
    return std::move(*this);
  }
  /// Numbers and booleans always have a value.
  template <class T>
  VXMembers&& Plain(std::string name, T C::*member, std::vector<VXKeyAnnotation> keys = {}) && {
    // T is deduced from the member pointer, so the type tag, the value read and the type expected
    // on writing agree: an int field such as VXResult::code gets Int32 in all three.
    Add(std::move(name), vx_detail::Plain<T>::Type(), std::move(keys), [member](const C& c) { return VXValue(c.*member); },
        [member](C& c, const VXValue& v) { c.*member = vx_detail::Expect<T>(v); });
    return std::move(*this);
  }
  template <class E>
  VXMembers&& Enum(std::string name, E C::*member, std::vector<std::string> names, std::vector<VXKeyAnnotation> keys = {}) && {
    VXType type{VXKind::Enum, "Enum", std::make_shared<const std::vector<std::string>>(std::move(names)), {}, {}, {}};
    // Copied before type is moved into Add; taken afterwards, the getter could hold an empty
    // pointer instead of the names.
    auto enumNames = type.enumNames;
    Add(std::move(name), std::move(type), std::move(keys),
        [member, enumNames](const C& c) { return VXValue(VXEnumValue{static_cast<int>(c.*member), enumNames}); },
        [member](C& c, const VXValue& v) { c.*member = static_cast<E>(vx_detail::Expect<VXEnumValue>(v).value); });
    return std::move(*this);
  }
  template <class R>
  VXMembers&& Record(std::string name, std::shared_ptr<R> C::*member, std::vector<VXKeyAnnotation> keys = {}) && {
    Add(std::move(name), VXTypes::Record<R>(), std::move(keys),
        [member](const C& c) { return c.*member ? VXValue(std::shared_ptr<VXEntity>(c.*member)) : VXValue(); },
        [member](C& c, const VXValue& v) {
          // The cast shares ownership with the incoming value and gives null for a record of an
          // unrelated class. The check then throws, so the field keeps the record it had.
          auto record = std::dynamic_pointer_cast<R>(vx_detail::Expect<std::shared_ptr<VXEntity>>(v));
          if (!record) throw std::invalid_argument("the record is of another type");
          c.*member = std::move(record);
        });
    return std::move(*this);
  }
  template <class T>
  VXMembers&& List(std::string name, std::optional<std::vector<T>> C::*member, std::vector<VXKeyAnnotation> keys = {}) && {
    Add(std::move(name), VXTypes::List(vx_detail::Plain<T>::Type()), std::move(keys),
        [member](const C& c) {
          // None and an empty list stay apart: none gives an empty VXValue, a vector without items
          // gives a VXListValue without items.
          if (!(c.*member)) return VXValue();
          VXListValue list{vx_detail::Plain<T>::Type(), {}};
          for (const T& item : *(c.*member)) list.items.emplace_back(item);
          return VXValue(std::move(list));
        },
        [member](C& c, const VXValue& v) {
          // The items are gathered aside first. For a list of Int32, the input 1, "x" throws at
          // the second item and the field still holds its old list, not a half-filled one.
          std::vector<T> items;
          for (const VXValue& item : vx_detail::Expect<VXListValue>(v).items) items.push_back(vx_detail::Expect<T>(item));
          c.*member = std::move(items);
        });
    return std::move(*this);
  }
  template <class R>
  VXMembers&& RecordList(std::string name, std::optional<std::vector<std::shared_ptr<R>>> C::*member,
                         std::vector<VXKeyAnnotation> keys = {}) && {
    Add(std::move(name), VXTypes::List(VXTypes::Record<R>()), std::move(keys),
        [member](const C& c) {
          if (!(c.*member)) return VXValue();
          VXListValue list{VXTypes::Record<R>(), {}};
          // A null item becomes an empty value rather than being skipped, so positions hold: a,
          // null, b gives three items.
          for (const auto& item : *(c.*member)) list.items.emplace_back(item ? VXValue(std::shared_ptr<VXEntity>(item)) : VXValue());
          return VXValue(std::move(list));
        },
        [member](C& c, const VXValue& v) {
          std::vector<std::shared_ptr<R>> items;
          for (const VXValue& item : vx_detail::Expect<VXListValue>(v).items)
            items.push_back(std::dynamic_pointer_cast<R>(vx_detail::Expect<std::shared_ptr<VXEntity>>(item)));
          c.*member = std::move(items);
        });
    return std::move(*this);
  }

 private:
  // Wraps the typed accessors in ones that take a VXEntity and cast it down to C. Entries are
  // appended in call order and names are not compared, so a name the base already uses would stand
  // twice.
  template <class Get, class Set>
  void Add(std::string name, VXType type, std::vector<VXKeyAnnotation> keys, Get get, Set set) {
    table_.push_back({std::move(name), std::move(type), std::move(keys),
                      [get](const VXEntity& e) { return get(static_cast<const C&>(e)); },
                      [set](VXEntity& e, const VXValue& v) { set(static_cast<C&>(e), v); }});
  }

  VXMemberTable table_;
};
