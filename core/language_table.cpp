/*
 * Turns table text into a map from key to text and finds the files that hold such tables.
 * ParseLanguageTable has CutIntoFields flatten the text, then steps through the fields one record
 * at a time. ReadLanguageTable searches the table folders through FindLanguageTable, while
 * ShippedLanguages walks the same folders through LanguagesInFolder, so a language's number
 * depends on the listing order. Nothing is kept between calls.
 */
#include "core/language_table.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"

namespace Text = engine::Text;
using engine::Debug::Log;

namespace {

constexpr size_t kFieldsPerRecord = 5;
constexpr size_t kKeyField = 1;
constexpr size_t kFallbackField = 2;
constexpr size_t kTextField = 3;
constexpr std::string_view kTableExtension = ".csv";
constexpr std::string_view kFixedMark = "-fixed";

/// A file name up to its first dot.
std::string UpToFirstDot(std::string name) { return name.substr(0, name.find('.')); }

std::vector<std::filesystem::path> TablesIn(const std::filesystem::path& folder) {
  return engine::Directory::GetFiles(folder, "*" + std::string(kTableExtension));
}

/// The flat field stream of the whole table; quote characters stay in the fields.
std::vector<std::string> CutIntoFields(std::string_view text) {
  std::vector<std::string> fields;
  std::string current;
  bool inQuotes = false;
  // Past the end this answers false, so the look-ahead at i + 1 is in range even on the last
  // character.
  auto quoteAt = [&](size_t i) { return i < text.size() && (text[i] == '"' || text[i] == '*'); };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoteAt(i)) {
      current += '"';
      // Example: the field "say ""hi""" comes out as "say "hi"". The first mark opens the quoting,
      // each pair folds into one mark, and the last mark closes it. ParseLanguageTable then strips
      // one mark from each end.
      if (quoteAt(i + 1)) {
        ++i;  // a doubled quote is one literal quote and keeps the quoting as it is
      } else {
        inQuotes = !inQuotes;
      }
    } else if (!inQuotes && (c == ',' || c == '\n')) {
      fields.push_back(std::move(current));
      current.clear();
    } else if (inQuotes && c == '\n' && i + 1 < text.size()) {
      current += "<br>";
    } else {
      current += c;
    }
  }
  // The rest is pushed even when empty, so a text that ends in a line feed yields one extra empty
  // field.
  fields.push_back(std::move(current));
  return fields;
}

std::string ReplaceAll(std::string text, char from, char to) {
  for (char& c : text) {
    if (c == from) c = to;
  }
  return text;
}

}  // namespace

std::string NormaliseLanguageKey(std::string_view key) { return Text::ToLower(Text::Trim(key)); }

LanguageTerms ParseLanguageTable(std::string_view text) {
  LanguageTerms terms;
  const std::vector<std::string> fields = CutIntoFields(text);
  // That extra field is what lets the last record pass. A header and one record make 11 fields
  // with the final line feed, and 5 + 5 < 11 holds; without it there are 10 and the record is left
  // out.
  for (size_t first = kFieldsPerRecord; first + kFieldsPerRecord < fields.size(); first += kFieldsPerRecord) {
    // Counts records, not lines of the file: the header is row 0 and the first record row 1.
    const std::string row = std::to_string(first / kFieldsPerRecord);
    std::string key = std::string(Text::Trim(Text::ToLower(fields[first + kKeyField])));
    std::erase(key, '"');
    if (key.empty()) continue;

    const std::string& own = fields[first + kTextField];
    const std::string& chosen = own.find("WARNING:") != std::string::npos ? fields[first + kFallbackField] : own;
    // The swap happens after the cut, so the new commas cannot split a field.
    std::string value = ReplaceAll(std::string(Text::Trim(chosen)), '^', ',');
    // An empty text does not claim its key, so a later record with the same key can still supply
    // one.
    if (value.empty()) continue;
    // A quoted but empty field arrives here as a single mark, because the cutter folds its pair
    // into one.
    if (value == "\"") {
      Log("Error occured with key " + key);
      Log("At row " + row);
      continue;
    }
    // The quotes that enclosed the field: one at each end, each on its own.
    if (value.front() == '"') value.erase(0, 1);
    if (!value.empty() && value.back() == '"') value.pop_back();
    if (terms.contains(key)) {
      Log("Already contains key" + key);
      Log("At row " + row);
      continue;
    }
    terms.emplace(std::move(key), std::move(value));
  }
  return terms;
}


std::vector<std::string> LanguagesInFolder(const std::filesystem::path& folder) {
  std::vector<std::string> languages;
  for (const auto& file : TablesIn(folder)) {
    const std::string name = file.filename().string();
    // Skipping the fixed tables keeps a language that has both files from being listed twice.
    if (name.ends_with(std::string(kFixedMark) + std::string(kTableExtension))) continue;
    languages.push_back(UpToFirstDot(name));
  }
  return languages;
}

std::filesystem::path FindLanguageTable(const std::filesystem::path& folder, std::string_view language) {
  for (const auto& file : TablesIn(folder)) {
    std::string name = file.filename().string();
    if (auto fixed = name.find(kFixedMark); fixed != std::string::npos) name.erase(fixed, kFixedMark.size());
    if (UpToFirstDot(name) == language) return file;
  }
  return {};
}

std::string ReadLanguageTable(const std::filesystem::path& content, std::string_view language) {
  for (std::string_view folder : kLanguageTableFolders) {
    const std::filesystem::path file = FindLanguageTable(content / folder, language);
    if (file.empty()) continue;
    if (std::string text = engine::File::ReadAllText(file).value_or(""); !text.empty()) return text;
  }
  return {};
}

std::vector<std::string> ShippedLanguages(const std::filesystem::path& content) {
  std::vector<std::string> languages;
  for (std::string_view folder : kLanguageTableFolders) {
    for (std::string& language : LanguagesInFolder(content / folder)) languages.push_back(std::move(language));
  }
  return languages;
}
