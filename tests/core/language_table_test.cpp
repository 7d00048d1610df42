// Reading localisation tables: the flat field stream, quoting, fallbacks and bad records.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/language_table.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace {

// The header supplies the first five fields of the stream, which the reader passes over, so the
// first record starts at the sixth field.
constexpr const char* kHeader = "category,key,source,text,note\n";

// One record text and what a single key must give after parsing. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct TableCase {
  const char* name;
  std::string records;  // after the header
  std::string key;
  std::optional<std::string> text;  // none: the key is absent
};

class LanguageTableCases : public testing::TestWithParam<TableCase> {};

TEST_P(LanguageTableCases, ReadsTheRecordAsWritten) {
  const TableCase& c = GetParam();
  LanguageTerms terms = ParseLanguageTable(kHeader + c.records);
  auto found = terms.find(c.key);
  if (!c.text) {
    // The message is built only when the check fails, that is when an entry was found, so the end
    // iterator is not dereferenced on success.
    EXPECT_EQ(found, terms.end()) << "text: " << found->second;
  } else {
    // ASSERT leaves the test when the key is missing, before the next line would read through the
    // end iterator.
    ASSERT_NE(found, terms.end());
    EXPECT_EQ(found->second, *c.text);
  }
}

// ExtraFieldShiftsLaterRecords shows the stream at work. The first five fields are ui, a, nothing,
// Hello, x; the next five are y, ui, b, nothing, Bye. The second record thus has the key "ui" and
// an empty text, so it is skipped and "b" is never defined.
INSTANTIATE_TEST_SUITE_P(
    Records, LanguageTableCases,
    testing::Values(
        TableCase{"KeyIsLowerCasedAndTrimmed", "ui, Greeting ,,Hello,\n", "greeting", "Hello"},
        TableCase{"TextIsTrimmed", "ui,a,, Hello there ,\n", "a", "Hello there"},
        TableCase{"WarningTakesTheFallback", "ui,a,Hello,WARNING: untranslated,\n", "a", "Hello"},
        TableCase{"CaretIsAComma", "ui,a,,one^ two,\n", "a", "one, two"},
        TableCase{"QuotedCommaAndLineFeed", "ui,a,,\"one, two\nthree\",\n", "a", "one, two<br>three"},
        TableCase{"DoubledQuoteIsOneQuote", "ui,a,,\"say \"\"hi\"\"\",\n", "a", "say \"hi\""},
        TableCase{"StarReadsAsAQuote", "ui,a,,*one, two*,\n", "a", "one, two"},
        TableCase{"CarriageReturnStaysOutsideTrimmedFields", "ui,a,,Hello,note\r\nui,b,,Bye,\r\n", "b", "Bye"},
        TableCase{"QuotesAreRemovedFromKeys", "ui,\"a\",,Hello,\n", "a", "Hello"},
        TableCase{"LastRecordNeedsItsLineFeed", "ui,a,,Hello,", "a", std::nullopt},
        TableCase{"EmptyKeyIsSkipped", "ui,,,Hello,\n", "", std::nullopt},
        TableCase{"EmptyTextIsSkipped", "ui,a,,  ,\n", "a", std::nullopt},
        TableCase{"FirstOfTwoDuplicatesStays", "ui,a,,First,\nui,A,,Second,\n", "a", "First"},
        TableCase{"ExtraFieldShiftsLaterRecords", "ui,a,,Hello,x,y\nui,b,,Bye,\n", "b", std::nullopt},
        TableCase{"ALeadingQuoteGoesOnItsOwn", "ui,a,,\"Hello\" world,\n", "a", "Hello\" world"},
        TableCase{"ATrailingQuoteGoesOnItsOwn", "ui,a,,say \"hi\",\n", "a", "say \"hi"},
        TableCase{"LoneQuoteCannotBeRead", "ui,a,,\"\",\nui,b,,Bye,\n", "a", std::nullopt}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Header and one record make ten fields, and the closing line feed starts an eleventh, empty one.
// Without that line feed there are only ten, and even a complete-looking record is not read.
TEST(LanguageTable, FewerThanElevenFieldsGiveAnEmptyTable) {
  EXPECT_TRUE(ParseLanguageTable("").empty());
  EXPECT_TRUE(ParseLanguageTable("category,key,source,text,note\nui,a,,Hello,x").empty());
  EXPECT_EQ(ParseLanguageTable("category,key,source,text,note\nui,a,,Hello,x\n").size(), 1u);
}

// Rows count from the first record after the header, which is row 1. The repeated "a" is therefore
// reported at row 2 and the unreadable "b" at row 3.
TEST(LanguageTable, BadRecordsAreLoggedWithTheirRow) {
  engine::LogCapture log;
  (void)ParseLanguageTable(std::string(kHeader) + "ui,a,,One,\nui,a,,Two,\nui,b,,\"\",\nui,c,,Three,\n");
  EXPECT_TRUE(log.Contains("Already contains keya"));
  EXPECT_TRUE(log.Contains("At row 2"));
  EXPECT_TRUE(log.Contains("Error occured with key b"));
  EXPECT_TRUE(log.Contains("At row 3"));
}

// Lookups and table keys must go through the same trimming and lower-casing, or a key written with
// capitals would never be found. Tabs and carriage returns are trimmed too.
TEST(LanguageTable, LookupKeysNormaliseLikeTableKeys) {
  EXPECT_EQ(NormaliseLanguageKey(" GREETING "), "greeting");
  EXPECT_EQ(NormaliseLanguageKey("\tTut-Pets\r"), "tut-pets");
}

TEST(LanguageTable, TheDesktopFindsTablesInLanguageThenInTranslations) {
  const auto content = std::filesystem::temp_directory_path() / ("tables-" + std::to_string(::getpid()));
  auto write = [&](const std::string& file, const std::string& text) {
    engine::File::WriteAllText(content / file, std::string(kHeader) + text);
  };
  write("Language/English.csv", "ui,a,,plain,\n");
  // The -fixed file is not a language of its own: it is listed as English and read in preference
  // to the plain English.csv.
  write("Language/English-fixed.csv", "ui,a,,fixed,\n");
  // The language name ends before ".old", so this file is both listed and found as Klingon.
  write("Language/Klingon.old.csv", "ui,a,,Klingon,\n");
  write("Language/notes.txt", "");
  write("Language/translations/Vulcan.csv", "ui,a,,Vulcan,\n");
  engine::File::WriteAllText(content / "Language/Romulan.csv", "");  // an empty table: the next folder's serves
  write("Language/translations/Romulan.csv", "ui,a,,Romulan,\n");

  // Language comes first and translations second, each in alphabetical order. Romulan has a file
  // in both folders and is listed twice, as the listing does not merge names, not even for an
  // empty file.
  EXPECT_EQ(ShippedLanguages(content), (std::vector<std::string>{"English", "Klingon", "Romulan", "Romulan", "Vulcan"}));
  // Indexing a missing key gives an empty text, so a table that was not found shows up as a failed
  // comparison with the expected word.
  auto text = [&](std::string_view language) { return ParseLanguageTable(ReadLanguageTable(content, language))["a"]; };
  EXPECT_EQ(text("English"), "fixed");
  EXPECT_EQ(text("Klingon"), "Klingon");
  EXPECT_EQ(text("Vulcan"), "Vulcan");
  EXPECT_EQ(text("Romulan"), "Romulan");
  EXPECT_TRUE(ReadLanguageTable(content, "Andorian").empty());
  std::filesystem::remove_all(content);
}

}  // namespace
