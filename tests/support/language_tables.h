#pragma once
// The shipped language tables, found and read the way the game finds them.
#include <filesystem>
#include <string>
#include <vector>

#include "core/language_table.h"

namespace support {

struct ShippedTable {
  std::string language;
  LanguageTerms terms;
};

/// Every table the content carries, in language number order (English first).
inline std::vector<ShippedTable> ShippedTables() {
  const std::filesystem::path content = SATCHEL_CONTENT_DIR;
  std::vector<ShippedTable> tables;
  for (const std::string& language : ShippedLanguages(content)) {
    tables.push_back({language, ParseLanguageTable(ReadLanguageTable(content, language))});
  }
  return tables;
}

}  // namespace support
