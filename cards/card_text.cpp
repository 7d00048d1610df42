// The card builders' shared text conventions.
#include "cards/card_text.h"

#include <cmath>
#include <cstdio>

#include "core/langauge_manager.h"
#include "platform/text/text.h"

namespace card_text {

std::string Text(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

bool KeyExists(std::string_view key) { return LangaugeManager::main && LangaugeManager::main->KeyExists(key); }

std::string Number(double value) {
  if (!std::isfinite(value)) return value != value ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  std::string out = buffer;
  // "%g" already drops trailing zeros; a whole number past seven digits is written out in full
  // rather than with an exponent.
  if (out.find('e') != std::string::npos && std::abs(value) < 1e15 && value == std::trunc(value)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    out = buffer;
  }
  if (out == "-0") out = "0";
  return out;
}

std::string Replace(std::string text, std::string_view marker, std::string_view value) {
  if (marker.empty()) return text;
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
  return text;
}

std::string Trimmed(std::string_view text) { return std::string(engine::Text::Trim(text)); }

std::string Lowered(std::string_view text) { return engine::Text::ToLower(text); }

size_t Length(std::string_view text) noexcept {
  size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    units += byte >= 0xF0 ? 2 : 1;        // beyond the basic plane: a surrogate pair
  }
  return units;
}

}  // namespace card_text
