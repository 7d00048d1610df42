#include "mods/mod_text_gen.h"

#include <algorithm>

std::string ModTextGen::GetModifierRotation(const std::vector<Item2::Area>& areas) {
  for (const auto& [area, phrase] : rotationalStrings) {
    if (std::find(areas.begin(), areas.end(), area) != areas.end()) return std::string(phrase);
  }
  return "";
}
