// The typed readers of mod files: numbers, booleans and texts with or without a default, the
// empty and hidden tests, and enumeration names.
#include "heroes/item2_enum_names.h"
#include "mods/mod_utils.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using engine::OrderedJson;

// Lets a table row show a value just as a mod file would spell it. The readers take a pointer, so
// callers keep the result in a variable first.
OrderedJson Json(const char* text) { return OrderedJson::parse(text); }

TEST(ModValues, AWholeNumberRoundsHalvesToEvenAndReadsTexts) {
  struct Case {
    const char* json;
    int expected;
  };
  // The halves tell the rounding rule apart: 2.5 goes down to 2 and 3.5 up to 4, where rounding
  // halves up would give 3 and 4. Quoted digits and booleans are accepted too, with true counting
  // as 1.
  for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"-2.5", -2}, Case{"\"7\"", 7}, Case{"true", 1}, Case{"12", 12}}) {
    const OrderedJson value = Json(c.json);
    EXPECT_EQ(ModUtils::CastValue<int>(&value), c.expected) << c.json;
  }
  // The text "7.5" is refused although a bare 2.5 is rounded: a text must spell a whole number.
  // 3000000000 lies above the largest int, 2147483647, and must throw instead of wrapping round.
  for (const char* bad : {"\"7.5\"", "null", "[1]", "{\"a\": 1}", "3000000000", "\"seven\""}) {
    const OrderedJson value = Json(bad);
    EXPECT_THROW((void)ModUtils::CastValue<int>(&value), ModUtils::ParseException) << bad;
  }
  // A null pointer stands for a field that is absent. Without a default to fall back on, that is
  // an error as well.
  EXPECT_THROW((void)ModUtils::CastValue<int>(nullptr), ModUtils::ParseException);
}

TEST(ModValues, TheConversionMessagesNameTheValueAndTheType) {
  // This is a JSON text and not a number, so the conversion fails on its spelling.
  const OrderedJson text = "7.5";
  try {
    (void)ModUtils::CastValue<int>(&text);
    ADD_FAILURE();
  } catch (const ModUtils::ParseException& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot convert value 7.5 to Int32.");
    // The exception also carries the error that caused it.
    EXPECT_TRUE(error.inner());
  }
  // A field that is present but null is not a missing one: the default of 1 is not used and the
  // reader throws, with the message for a wrong type, which names no value.
  const OrderedJson null = nullptr;
  try {
    (void)ModUtils::CastValueOrDefault<float>(&null, 1);
    ADD_FAILURE();
  } catch (const ModUtils::ParseException& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot convert value to Single. Invalid type.");
  }
}

TEST(ModValues, DecimalsBooleansAndTextsConvertAsTheFormatSays) {
  // The defaults passed below are the opposite of the expected results, so a reader that fell back
  // on its default would be caught: "TRUE" must beat false, and 0 must beat true.
  const OrderedJson half = "0.5", yes = "TRUE", zero = 0, number = 4.25, boolean = false;
  EXPECT_FLOAT_EQ(ModUtils::CastValue<float>(&half), 0.5f);
  EXPECT_TRUE(ModUtils::CastValueOrDefault<bool>(&yes, false));
  EXPECT_FALSE(ModUtils::CastValueOrDefault<bool>(&zero, true));
  EXPECT_EQ(ModUtils::CastValue<std::string>(&number), "4.25");
  EXPECT_EQ(ModUtils::CastValue<std::string>(&boolean), "false");
  // Only the null pointer brings in the default.
  EXPECT_EQ(ModUtils::CastValueOrDefault<int>(nullptr, 16), 16);
  const OrderedJson null = nullptr;
  // For texts a JSON null reads as an empty text, where the same null makes the float reader
  // throw.
  EXPECT_EQ(ModUtils::CastValueOrDefault<std::string>(&null, "default"), "");
}

TEST(ModValues, OnlyNothingAndEmptyValuesAreNullOrEmpty) {
  EXPECT_TRUE(ModUtils::IsNullEmpty(nullptr));
  for (const char* empty : {"null", "\"\"", "[]", "{}"}) {
    const OrderedJson value = Json(empty);
    EXPECT_TRUE(ModUtils::IsNullEmpty(&value)) << empty;
  }
  // Zero, false and a single space are values. A list or object counts as filled as soon as it has
  // one entry, even if that entry is null.
  for (const char* full : {"0", "false", "\" \"", "[0]", "{\"a\": null}"}) {
    const OrderedJson value = Json(full);
    EXPECT_FALSE(ModUtils::IsNullEmpty(&value)) << full;
  }
}

TEST(ModValues, HiddenIsTheWordHideOrHiddenInAnyCase) {
  EXPECT_TRUE(ModUtils::IsTextHidden("Hidden"));
  EXPECT_TRUE(ModUtils::IsTextHidden("HIDE"));
  // The text is not trimmed, so a trailing space makes it an ordinary text.
  EXPECT_FALSE(ModUtils::IsTextHidden("hidden "));
  // A list holding the word is not itself the word.
  EXPECT_FALSE(ModUtils::IsTextHidden(OrderedJson::array({"hidden"})));
}

TEST(ModValues, EnumerationNamesIgnoreCaseAndNumbersSelectByPlace) {
  using Area = Item2Records::Area;
  EXPECT_EQ(ModUtils::ParseEnumOrDefault<Area>(std::optional<std::string>("adjacent"), Area::self), Area::adjacent);
  EXPECT_EQ(ModUtils::ParseEnumOrDefault<Area>(std::optional<std::string>("Adjacent"), Area::self), Area::adjacent);
  // Digits in a text select by number, and 3 is top; the bare JSON number below gives the same
  // area.
  EXPECT_EQ(ModUtils::ParseEnumOrDefault<Area>(std::optional<std::string>("3"), Area::self), Area::top);
  EXPECT_EQ(ModUtils::ParseEnumOrDefault<Area>(std::nullopt, Area::board), Area::board);
  // The fallback covers only a missing name. One that is present but unknown throws, and so does a
  // number outside the enumeration, such as 29, instead of becoming an area that does not exist.
  EXPECT_THROW((void)ModUtils::ParseEnumOrDefault<Area>(std::optional<std::string>("sideways"), Area::self),
               std::invalid_argument);
  EXPECT_THROW((void)ModUtils::ParseEnumOrDefault<Area>(std::optional<std::string>("29"), Area::self), std::invalid_argument);
  const OrderedJson number = 3;
  EXPECT_EQ(ModUtils::ParseEnum<Area>(&number), Area::top);
}

TEST(ModValues, AListReadsAnArrayOrAnObjectsValuesAndNothingFromASingleValue) {
  // The object's key "a" is ignored and only its value is read. A lone text gives an empty list,
  // not an error and not a list of one.
  const OrderedJson array = Json(R"(["row", "column"])"), object = Json(R"({"a": "row"})"), single = "row";
  EXPECT_EQ(ModUtils::ParseEnums<Item2Records::Area>(&array).size(), 2u);
  EXPECT_EQ(ModUtils::ParseEnums<Item2Records::Area>(&object), std::vector<Item2Records::Area>{Item2Records::Area::row});
  EXPECT_TRUE(ModUtils::ParseEnums<Item2Records::Area>(&single).empty());
}

TEST(ModValues, AFileNestedTooDeepIsRefusedBeforeParsing) {
  // The limit is 64 levels: 65 nested arrays are refused and 64 pass. The closing brackets are
  // there so that depth is the only reason to refuse the text.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  EXPECT_THROW((void)ModUtils::ParseJson(deep, "deep.json"), ModUtils::SyntaxException);
  const std::string fine = std::string(64, '[') + std::string(64, ']');
  EXPECT_NO_THROW((void)ModUtils::ParseJson(fine, "fine.json"));
  // Brackets inside a text are characters and do not count as nesting.
  EXPECT_NO_THROW((void)ModUtils::ParseJson(R"({"name": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", "text.json"));
  // A file that breaks off is shallow enough for the depth check and fails in the parser, with the
  // other exception type.
  EXPECT_THROW((void)ModUtils::ParseJson("{", "cut.json"), ModUtils::ParseException);
}

}  // namespace
}  // namespace mods_test
