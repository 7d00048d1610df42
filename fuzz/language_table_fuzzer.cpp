// Feeds the localisation table reader any text: it must read or skip, never crash.
#include <cstdint>
#include <string_view>

#include "core/language_table.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Debug::SetConsoleEnabled(false), true);  // skipped rows log a line each
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LanguageTerms terms = ParseLanguageTable(text);
  for (const auto& [key, value] : terms) (void)NormaliseLanguageKey(key);
  return 0;
}
