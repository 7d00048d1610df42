#pragma once
// VXEntity: every value that crosses between the game and the publisher SDK. A record holds its
// declared members (each record type lists them once, in declaration order, in its member
// table) and, beside them, free values in two maps: texts and structured values, keys compared
// ignoring case. It reads and writes itself as JSON and writes URL query text; the conversion
// rules are JsonImpl's (vx_json_impl.h). Conversion never throws to the caller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "publisher/vx_map.h"
#include "publisher/vx_members.h"
#include "publisher/vx_value.h"

class VXEntity {
 public:
  VXEntity() = default;
  VXEntity(const VXEntity&) = default;
  VXEntity& operator=(const VXEntity&) = default;
  virtual ~VXEntity() = default;

  /// The declared members, in declaration order; none for a record of free values only.
  [[nodiscard]] virtual const VXMemberTable& Members() const;

  [[nodiscard]] virtual std::string ToString() const { return toJson(); }
  /// Reads a JSON object's keys into the members and free maps; other text changes nothing.
  virtual void fromJson(std::string_view text);
  /// Compact JSON: members, then free texts, then free values; those without a value left out.
  [[nodiscard]] virtual std::string toJson() const;
  /// The same text as toJson().
  [[nodiscard]] std::string toJsonWithNull() const { return toJson(); }

  /// Sets a free text; no value removes the key; no key changes nothing.
  VXEntity& put(const std::optional<std::string>& key, const std::optional<std::string>& value);
  /// Sets a free structured value; no value removes the key.
  VXEntity& putObj(const std::optional<std::string>& key, VXValue value);
  /// The free text, else the member of that name (exactly, else the first set one ignoring
  /// case) as text, else the free value as text; none when there is none.
  [[nodiscard]] std::optional<std::string> get(const std::optional<std::string>& key) const;
  template <class M>
  [[nodiscard]] M get(const std::optional<std::string>& key, M defaultValue) const {
    return parseValue<M>(get(key), std::move(defaultValue));
  }
  [[nodiscard]] const VXValue* getObj(const std::optional<std::string>& key) const;
  [[nodiscard]] const VXMap<std::string>& getDictionary() const { return _mapStr; }
  [[nodiscard]] const VXMap<VXValue>& getDictionaryObj() const { return _mapObj; }

  /// Merges the other record's JSON into this one.
  VXEntity& from(const VXEntity* other);

  [[nodiscard]] std::string ToUrlQuery() const;
  /// The address ("null" when none), "&" or "?", and the query.
  [[nodiscard]] std::string FillUrl(const std::optional<std::string>& url) const;

  /// Reads the member `memberName` as a T, a record type its declared type takes.
  template <class T>
  void setParseKeyType(const std::optional<std::string>& memberName) {
    if (memberName) _mapKeyType.set(*memberName, VXTypes::Record<T>());
  }
  [[nodiscard]] const VXType* getParseKeyType(const std::string& memberName) const { return _mapKeyType.find(memberName); }

  /// The text as an M: no text gives the default; numbers that do not parse give the default;
  /// booleans are "true" or "1" ignoring case; a record type is read from the text.
  template <class M>
  [[nodiscard]] static M parseValue(const std::optional<std::string>& text, M defaultValue);

 private:
  friend class JsonImpl;

  VXMap<VXType> _mapKeyType;
  VXMap<std::string> _mapStr;
  VXMap<VXValue> _mapObj;
};

namespace vx_detail {
[[nodiscard]] std::optional<int64_t> ParseInteger(std::string_view text);
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);
[[nodiscard]] bool ParseBool(std::string_view text);
}  // namespace vx_detail

template <class M>
M VXEntity::parseValue(const std::optional<std::string>& text, M defaultValue) {
  if (!text) return defaultValue;
  if constexpr (std::is_same_v<M, std::string>) {
    return *text;
  } else if constexpr (std::is_same_v<M, bool>) {
    return vx_detail::ParseBool(*text);
  } else if constexpr (std::is_integral_v<M>) {
    const auto number = vx_detail::ParseInteger(*text);
    return number ? static_cast<M>(*number) : defaultValue;
  } else if constexpr (std::is_floating_point_v<M>) {
    const auto number = vx_detail::ParseNumber(*text);
    return number ? static_cast<M>(*number) : defaultValue;
  } else if constexpr (std::is_base_of_v<VXEntity, M>) {
    M record;
    record.fromJson(*text);
    return record;
  } else {
    return defaultValue;
  }
}
