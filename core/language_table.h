#pragma once
// Reading a localisation table: the comma-separated text files that hold every text the player
// reads, one file a language.
//
// The format is our own and deliberately simple, so it is read exactly as follows:
// - The whole text is cut at every comma and line feed outside quotes into one flat stream of
//   fields, read five at a time after the five of the header: 1 unused, 2 key, 3 fallback text,
//   4 text, 5 unused. A record with the wrong number of fields shifts every record after it.
// - A record is read only when another field follows it, so the last record needs its line feed.
// - A double quote switches quoting wherever it stands and stays in the field; "" is one literal
//   quote. Inside quotes a line feed becomes "<br>" (unless it ends the file).
// - "*" anywhere reads as a double quote, "^" in a text reads as a comma.
// - Field 3 replaces field 4 when field 4 contains "WARNING:" (an untranslated line).
// - Keys are lower-cased and trimmed; the first text of a key wins.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using LanguageTerms = std::unordered_map<std::string, std::string>;

/// The key as tables and lookups compare it: lower-cased and trimmed of white space.
[[nodiscard]] std::string NormaliseLanguageKey(std::string_view key);

/// Parses a whole table; malformed records are skipped with a debug log line.
[[nodiscard]] LanguageTerms ParseLanguageTable(std::string_view text);


// Where the tables lie on a desktop: loose files of the content folder, looked for in
// "Language/" first and then in "Language/translations/".
inline constexpr std::array<std::string_view, 2> kLanguageTableFolders = {"Language", "Language/translations"};

/// The languages whose tables lie in a folder, in its listing order: every ".csv" file but the
/// "-fixed.csv" ones, named by its file name up to the first dot.
[[nodiscard]] std::vector<std::string> LanguagesInFolder(const std::filesystem::path& folder);

/// The file of a folder that serves a language: the first ".csv" file of its listing whose name,
/// "-fixed" taken out, reads as the language up to the first dot (so "English-fixed.csv" serves
/// English before "English.csv" does). Empty when none does.
[[nodiscard]] std::filesystem::path FindLanguageTable(const std::filesystem::path& folder, std::string_view language);

/// The table text of a language: from the first table folder whose file serves it with some
/// text. Empty when no folder has one.
[[nodiscard]] std::string ReadLanguageTable(const std::filesystem::path& content, std::string_view language);

/// The languages the content carries, in number order: those of each table folder in turn.
[[nodiscard]] std::vector<std::string> ShippedLanguages(const std::filesystem::path& content);
