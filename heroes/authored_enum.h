#pragma once
// Enumerations in authored JSON: written by name (or, for old files, by number).
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/json/json.h"

/// Specialised per enumeration with `names`, its members' names in value order.
template <class Enum>
struct EnumNames;

/// The member `value` names; throws std::invalid_argument on anything else.
template <class Enum, size_t N>
Enum ReadEnum(const engine::OrderedJson& value, const std::array<std::string_view, N>& names) {
  // A number is a member's place: read wide, so that a huge one is not wrapped onto a member.
  if (value.is_number_unsigned()) {
    const auto number = value.get<unsigned long long>();
    if (number < N) return static_cast<Enum>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    if (number >= 0 && number < static_cast<long long>(N)) return static_cast<Enum>(number);
  } else if (value.is_string()) {
    const auto text = value.get<std::string>();
    const auto it = std::find(names.begin(), names.end(), text);
    if (it != names.end()) return static_cast<Enum>(it - names.begin());
  }
  throw std::invalid_argument("unknown value " + value.dump());
}

template <class Enum>
Enum ReadEnum(const engine::OrderedJson& value) {
  return ReadEnum<Enum>(value, EnumNames<Enum>::names);
}

/// The name of an enumeration member, as authored files and localisation keys write it; "" for a
/// value past the list.
template <class Enum>
[[nodiscard]] constexpr std::string_view EnumName(Enum value) noexcept {
  const auto& names = EnumNames<Enum>::names;
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : std::string_view{};
}
