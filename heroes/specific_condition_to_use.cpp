// SpecificConditionToUse: the refusal text of a condition.
#include "heroes/specific_condition_to_use.h"

#include <charconv>

#include "core/langauge_manager.h"

namespace {
std::string Text(const std::string& key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}
}  // namespace

std::string SpecificConditionToUse::ExplanationText() const {
  if (explanationKey.size() < 2) return Text("gm25");
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string number(buffer, written.ptr);
  std::string text = Text(explanationKey);
  for (size_t at = text.find("/x"); at != std::string::npos; at = text.find("/x", at + number.size())) {
    text.replace(at, 2, number);
  }
  return text;
}
