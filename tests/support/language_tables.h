#pragma once
// The shipped language tables, found and read the way the game finds them.
#include <filesystem>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "platform/core/source_tree.h"

namespace support {

struct ShippedTable {
  std::string language;
  LanguageTerms terms;
};

/// Every table the content carries, in language number order (English first).
inline std::vector<ShippedTable> ShippedTables() {
  const std::filesystem::path content = engine::source_tree::Content();
  std::vector<ShippedTable> tables;
  for (const std::string& language : ShippedLanguages(content)) {
    tables.push_back({language, ParseLanguageTable(ReadLanguageTable(content, language))});
  }
  return tables;
}

}  // namespace support
