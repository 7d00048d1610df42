// Lore: finding an entry and listing its lines.
#include "frontend/lore.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/langauge_manager.h"

namespace {
// Trims and lowers the text for comparing; all-blank text gives an empty string. The unsigned char
// parameter matters because std::tolower is undefined for negative values.
std::string Folded(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  std::string folded(text.substr(first, last - first + 1));
  std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}
}  // namespace

Lore::LoreType* Lore::GetLoreType(std::string_view name) {
  const std::string wanted = Folded(name);
  const auto entry = std::ranges::find_if(loreTypes, [&](const LoreType& type) { return Folded(type.nameKey) == wanted; });
  if (entry == loreTypes.end()) return nullptr;
  entry->descriptionKeys.clear();
  for (int i = 0; i < 10; ++i) {
    const std::string key = std::string(name) + std::to_string(i);
    // Inserting at the front reverses the order: existing keys 0, 1 and 2 end up as 2, 1, 0.
    if (LangaugeManager::main && LangaugeManager::main->KeyExists(key)) entry->descriptionKeys.insert(entry->descriptionKeys.begin(), key);
  }
  // Points into loreTypes, so it is valid only until that vector changes.
  return &*entry;
}
