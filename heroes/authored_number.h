#pragma once
// Numbers in authored JSON, read into a field of a given type: a value the field cannot hold (a
// fraction too large for an int, a whole number or a huge unsigned beyond the type's range, a
// fraction of 2^31 or more, a number where text is due) is refused, never wrapped or cut to
// something else.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "platform/json/json.h"

/// Authored fractional fields stay below this size: the game takes many of them whole (an attack's
/// power, an effect's value, a card's number), and a float at or beyond 2^31 has no int.
inline constexpr double kLargestWholeFloat = 2147483648.0;

template <class T>
void ReadAuthored(const engine::OrderedJson& value, T& field) {
  if constexpr (std::is_same_v<T, bool> || !std::is_arithmetic_v<T>) {
    value.get_to(field);
  } else {
    if (!value.is_number()) throw std::invalid_argument("expected a number, found " + value.dump());
    using Limits = std::numeric_limits<T>;
    const auto refuse = [&] { throw std::invalid_argument("the number " + value.dump() + " is out of range"); };
    if (value.is_number_float()) {
      const double number = value.get<double>();
      if (!std::isfinite(number)) refuse();
      if constexpr (std::is_integral_v<T>) {
        // The largest value of a 64-bit type does not convert exactly to a double: compare below
        // the next power of two.
        if (number < double(Limits::min()) || number >= double(Limits::max()) + 1.0) refuse();
      } else if (!(std::abs(number) < kLargestWholeFloat)) {
        refuse();
      }
      field = static_cast<T>(number);
    } else if (value.is_number_unsigned()) {
      const auto number = value.get<unsigned long long>();
      if constexpr (std::is_integral_v<T>) {
        if (number > static_cast<unsigned long long>(Limits::max())) refuse();
      }
      field = static_cast<T>(number);
    } else {
      const auto number = value.get<long long>();
      if constexpr (std::is_integral_v<T>) {
        if (number < static_cast<long long>(Limits::min()) ||
            (number > 0 && static_cast<unsigned long long>(number) > static_cast<unsigned long long>(Limits::max()))) {
          refuse();
        }
      }
      field = static_cast<T>(number);
    }
    // A fraction just below 2^31, or a whole number beyond it, may round up to it as a float.
    if constexpr (std::is_floating_point_v<T>) {
      if (!(std::abs(field) < kLargestWholeFloat)) refuse();
    }
  }
}

template <class T>
[[nodiscard]] T ReadAuthored(const engine::OrderedJson& value) {
  T field{};
  ReadAuthored(value, field);
  return field;
}
