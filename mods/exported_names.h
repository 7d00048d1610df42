#pragma once
// Enumeration members as the mod item format writes them: by name. A value past its list
// throws (std::out_of_range), which the exporter reports as an item it cannot export.
#include <string>
#include <vector>

#include "heroes/authored_enum.h"
#include "platform/json/json.h"

namespace exported {

template <class Enum>
std::string Name(Enum value) {
  return std::string(EnumNames<Enum>::names.at(size_t(value)));
}

template <class Enum>
engine::OrderedJson Names(const std::vector<Enum>& values) {
  engine::OrderedJson names = engine::OrderedJson::array();
  for (Enum value : values) names.push_back(Name(value));
  return names;
}

}  // namespace exported
