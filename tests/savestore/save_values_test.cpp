// Typed values by key: every kind round-trips, missing keys give defaults, other kinds are refused.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"
#include "platform/util/random.h"

using namespace engine;

namespace {

// Saves single values under a key and loads them back, checking how the requested type, the stored
// kind and the default act together. Records list their fields in SaveFields, and a shared helper
// sends a value through an encrypted file, the cache and a plain file in turn. Some tests place
// handwritten JSON with SaveRaw to reach states that Save would not produce from these types, such
// as a text in a number field. Refusals arrive as exceptions, and two tests reload the old value
// afterwards to show that it was kept.
enum class Rarity { Common, Uncommon, Rare, Legendary };

// Its field named type shares its name with the tag the store writes beside a value, so the two
// must not be confused.
struct Cost {
  int type = 0;
  float baseValue = 0;
  int currentValue = 0;
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("type", type);
    fields("baseValue", baseValue);
    fields("currentValue", currentValue);
  }
  bool operator==(const Cost&) const = default;
};

// Puts an enum, a list of records, a list of strings, vector types and a date into one record, so
// that nesting is tested along with the single kinds.
struct Effect {
  std::string name;
  Rarity rarity = Rarity::Common;
  double value = 0;
  std::vector<Cost> costs;
  std::vector<std::string> tags;
  Vector3 offset;
  Color tint;
  SaveDateTime made{};
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("name", name);
    fields("rarity", rarity);
    fields("value", value);
    fields("costs", costs);
    fields("tags", tags);
    fields("offset", offset);
    fields("tint", tint);
    fields("made", made);
  }
  bool operator==(const Effect&) const = default;
};

// A record that keeps one value behind accessors, as components do with their on/off switch.
struct Switch {
  bool on() const { return on_; }
  void Set(bool on) { on_ = on; }
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields.Property("enabled", [this] { return on_; }, [this](bool on) { Set(on); });
  }

 private:
  bool on_ = true;
};

class SaveValues : public ::testing::Test {
 protected:
  HeadlessEngine engine{engine::source_tree::Content()};
  SaveSettings settings{"values.sav"};

  // Every call uses the key value again, so in a test with several calls a bool may be followed by
  // an int: a save has to replace a value of another kind without complaint.
  template <class T>
  void ExpectRoundTrip(const T& value) {
    for (SaveSettings where : {settings, SaveSettings("values.sav", SaveLocation::Cache),
                               SaveSettings("plain.sav", SaveLocation::File, SaveEncryption::None)}) {
      SaveStore::Save("value", value, where);
      EXPECT_EQ(SaveStore::Load<T>("value", where), value) << where.path;
    }
  }
};

TEST_F(SaveValues, EveryKindRoundTrips) {
  ExpectRoundTrip(true);
  ExpectRoundTrip(false);
  ExpectRoundTrip(-7);
  ExpectRoundTrip(std::numeric_limits<std::int64_t>::min());
  // This is 2^64 - 1, which neither a signed 64-bit integer nor a double holds exactly, so it has
  // to stay an unsigned integer all the way.
  ExpectRoundTrip(std::numeric_limits<std::uint64_t>::max());
  ExpectRoundTrip(0.1f);
  // A whole number must still come back as a float, although loading a stored int as a float is
  // refused.
  ExpectRoundTrip(2.0f);
  ExpectRoundTrip(-1234.5678901234);
  // JSON has no number for infinity, so the store needs a form of its own for it.
  ExpectRoundTrip(std::numeric_limits<double>::infinity());
  // Multi-byte characters, quotes, a line break and a control character all have to survive the
  // escaping that JSON text needs.
  ExpectRoundTrip(std::string("金币 and \"quotes\"\n\x1e separators"));
  ExpectRoundTrip(std::string());
  ExpectRoundTrip(Rarity::Legendary);
  // All nine digits of the fraction differ from zero, so rounding to microseconds or milliseconds
  // would show.
  ExpectRoundTrip(SaveDateTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + std::chrono::nanoseconds(123456789)));
  // The system clock may tick in another unit than SaveDateTime, so the time is converted first to
  // give the helper the exact type.
  ExpectRoundTrip(std::chrono::time_point_cast<SaveDateTime::duration>(std::chrono::system_clock::now()));
  ExpectRoundTrip(std::vector<int>{3, 1, 2});
  // The elements of vector<bool> are proxies and not bool references, so this list type needs
  // handling of its own.
  ExpectRoundTrip(std::vector<bool>{true, false});
  ExpectRoundTrip(std::vector<std::vector<std::string>>{{"a"}, {}, {"b", "c"}});
  ExpectRoundTrip(Vector2{1.5f, -2});
  ExpectRoundTrip(Vector3Int{1, 2, 3});
  ExpectRoundTrip(Color{0.25f, 0.5f, 1, 0});
  ExpectRoundTrip(Cost{2, 1.5f, 3});
}

TEST_F(SaveValues, NestedRecordsRoundTripWithTheirLists) {
  Effect effect{"Damage", Rarity::Rare, 0.3, {{0, 1, 1}, {2, 4.5f, 4}}, {"Weapon", "Melee"}, {1, 2, 3}, {1, 0, 0, 1},
                SaveDateTime(std::chrono::seconds(1'700'000'000))};
  ExpectRoundTrip(effect);
  ExpectRoundTrip(std::vector<Effect>{effect, Effect{}, effect});
}

TEST_F(SaveValues, NotANumberSurvives) {
  SaveStore::Save("nan", std::numeric_limits<float>::quiet_NaN(), settings);
  // NaN is unequal even to itself, so the shared helper, which compares with ==, cannot be used
  // here.
  EXPECT_TRUE(std::isnan(SaveStore::Load<float>("nan", settings)));
}

TEST_F(SaveValues, AccessorPropertiesRoundTrip) {
  // A Switch starts on, so reading off after the load shows that the saved value went through the
  // setter.
  Switch off;
  off.Set(false);
  SaveStore::Save("switch", off, settings);
  EXPECT_FALSE(SaveStore::Load<Switch>("switch", settings).on());
}

TEST_F(SaveValues, EachSaveReplacesOnlyItsKey) {
  SaveStore::Save("gold", 10, settings);
  SaveStore::Save("floor", 2, settings);
  SaveStore::Save("gold", 25, settings);
  EXPECT_EQ(SaveStore::Load<int>("gold", settings), 25);
  EXPECT_EQ(SaveStore::Load<int>("floor", settings), 2);
}

TEST_F(SaveValues, MissingKeyOrFileGivesTheDefault) {
  EXPECT_EQ(SaveStore::Load("gold", 99, settings), 99);  // no file yet
  SaveStore::Save("floor", 1, settings);
  EXPECT_EQ(SaveStore::Load("gold", 99, settings), 99);  // file, but no key
  EXPECT_EQ(SaveStore::Load<std::string>("zone", "dungeon", settings), "dungeon");
  EXPECT_EQ(SaveStore::Load("effects", std::vector<Effect>{}, settings), std::vector<Effect>{});
}

TEST_F(SaveValues, MissingKeyOrFileWithoutDefaultRaisesACatchableError) {
  // Without a default, a missing file and a missing key raise different errors; both can be caught
  // as SaveError, as the try block below does for a key.
  EXPECT_THROW((void)SaveStore::Load<int>("gold", settings), SaveFileNotFound);
  SaveStore::Save("floor", 1, settings);
  EXPECT_THROW((void)SaveStore::Load<int>("gold", settings), SaveKeyNotFound);
  try {
    (void)SaveStore::Load<std::vector<Cost>>("modpacks", settings);
    FAIL();
  } catch (const SaveError& error) {
    EXPECT_NE(std::string(error.what()).find("modpacks"), std::string::npos);
  }
}

TEST_F(SaveValues, AStoredValueOfAnotherKindIsRefused) {
  SaveStore::Save("int", 3, settings);
  SaveStore::Save("float", 3.0f, settings);
  SaveStore::Save("text", std::string("3"), settings);
  SaveStore::Save("enum", Rarity::Rare, settings);
  SaveStore::Save("list", std::vector<int>{3}, settings);
  SaveStore::Save("record", Cost{}, settings);
  SaveStore::Save("big", std::int64_t(1) << 40, settings);
  // The stored 3 would convert to a float without loss and is still refused: the kinds are
  // compared, not whether a conversion is possible.
  EXPECT_THROW((void)SaveStore::Load<float>("int", settings), SaveTypeMismatch);
  EXPECT_THROW((void)SaveStore::Load<int>("float", settings), SaveTypeMismatch);
  EXPECT_THROW((void)SaveStore::Load<int>("text", settings), SaveTypeMismatch);
  EXPECT_THROW((void)SaveStore::Load<int>("enum", settings), SaveTypeMismatch);
  // Enums and ints are kept apart in both directions, even though an enum has an integer
  // underneath.
  EXPECT_THROW((void)SaveStore::Load<Rarity>("int", settings), SaveTypeMismatch);
  // The kind of the elements counts too: a list of ints is not accepted as a list of floats.
  EXPECT_THROW((void)SaveStore::Load<std::vector<float>>("list", settings), SaveTypeMismatch);
  EXPECT_THROW((void)SaveStore::Load<int>("list", settings), SaveTypeMismatch);
  EXPECT_THROW((void)SaveStore::Load<bool>("record", settings), SaveTypeMismatch);
  EXPECT_THROW((void)SaveStore::Load<int>("big", settings), SaveTypeMismatch);  // would not fit
  // A default does not hide a stored value of another kind.
  EXPECT_THROW((void)SaveStore::Load("text", 0, settings), SaveTypeMismatch);
  EXPECT_EQ(SaveStore::Load<int>("int", settings), 3);  // the refusal changed nothing
}

TEST_F(SaveValues, ARecordFieldOfAnotherKindIsRefused) {
  SaveSettings plain("fields.sav", SaveLocation::File, SaveEncryption::None);
  // The outer type is the store's tag and the inner one is the field of Cost, an int that is given
  // the text two.
  SaveStore::SaveRaw(R"({"version":1,"keys":{"cost":{"type":"record","value":{"type":"two"}}}})", plain);
  try {
    (void)SaveStore::Load<Cost>("cost", plain);
    FAIL();
  } catch (const SaveTypeMismatch& error) {
    EXPECT_NE(std::string(error.what()).find("cost"), std::string::npos);
  }
}

TEST_F(SaveValues, ADateTheClockCannotHoldIsRefusedNotWrapped) {
  SaveSettings plain("dates.sav", SaveLocation::File, SaveEncryption::None);
  // SaveRaw accepts the text even when the date is out of range; the refusal comes from Load.
  auto stored = [&](const std::string& text) {
    SaveStore::SaveRaw(R"({"version":1,"keys":{"date":{"type":"dateTime","value":")" + text + R"("}}})", plain);
  };
  // The last nanosecond the clock holds, and the first it cannot, at both ends.
  stored("2262-04-11T23:47:16.854775807Z");
  // The count 9223372036854775807 is 9223372036 seconds and 854775807 nanoseconds after the start
  // of 1970, hence the fraction in the text.
  EXPECT_EQ(SaveStore::Load<SaveDateTime>("date", plain).time_since_epoch().count(), std::numeric_limits<std::int64_t>::max());
  stored("1677-09-21T00:12:43.145224192Z");
  // Before 1970 the fraction counts forward from the earlier second: -9223372036.854775808 seconds
  // is -9223372037 plus .145224192.
  EXPECT_EQ(SaveStore::Load<SaveDateTime>("date", plain).time_since_epoch().count(), std::numeric_limits<std::int64_t>::min());
  for (const char* beyond : {"2262-04-11T23:47:16.854775808Z", "9999-12-31T23:59:59.000000000Z",
                             "1677-09-21T00:12:43.145224191Z", "0001-01-01T00:00:00.000000000Z"}) {
    stored(beyond);
    EXPECT_THROW((void)SaveStore::Load<SaveDateTime>("date", plain), SaveTypeMismatch) << beyond;
  }
}

TEST_F(SaveValues, RecordsReadByNameSkipUnknownNamesAndKeepMissingFields) {
  SaveSettings plain("fields.sav", SaveLocation::File, SaveEncryption::None);
  // Another order, a field this version does not know, and no "type".
  SaveStore::SaveRaw(R"({"version":1,"keys":{"cost":{"type":"record","value":)"
                     R"({"currentValue":4,"retired":[1,2],"baseValue":2.5}}}})",
                     plain);
  // The text has no type field, so 7 must stay, while the two zeros are replaced by 2.5 and 4.
  Cost cost{7, 0, 0};
  SaveStore::LoadInto("cost", cost, plain);
  EXPECT_EQ(cost, (Cost{7, 2.5f, 4}));
}

TEST_F(SaveValues, UnencryptedFilesArePlainVersionedJson) {
  SaveSettings modData(Application::persistentDataPath() / "ModData.sav", SaveLocation::File, SaveEncryption::None);
  SaveStore::Save("modDebugging", true, modData);
  SaveStore::Save("modpacks", std::vector<Cost>{{1, 2, 3}}, modData);
  std::optional<std::string> text = File::ReadAllText(modData.path);
  ASSERT_TRUE(text);
  std::optional<OrderedJson> document = JsonText::Parse(*text);
  ASSERT_TRUE(document);
  EXPECT_EQ((*document)["version"], 1);
  EXPECT_EQ((*document)["keys"]["modDebugging"]["value"], true);
  // List elements hold their fields directly, without a type and value wrapper around each.
  EXPECT_EQ((*document)["keys"]["modpacks"]["value"][0]["baseValue"], 2.0);
  // The same file read as encrypted is refused rather than trusted.
  SaveSettings sealed(modData.path);
  EXPECT_THROW((void)SaveStore::Load<bool>("modDebugging", sealed), SaveFileInvalid);
}

TEST_F(SaveValues, EncryptedFilesHideTheirText) {
  SaveStore::Save("secret", std::string("treasure map"), settings);
  std::optional<std::string> bytes = File::ReadAllText(Application::persistentDataPath() / "values.sav");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->find("treasure"), std::string::npos);
  // Even the version is hidden, so it can be read only after decryption.
  EXPECT_EQ(bytes->find("version"), std::string::npos);
}

TEST_F(SaveValues, TextThatIsNotUtf8IsRefusedAndTheFileKept) {
  SaveStore::Save("name", std::string("ok"), settings);
  // The byte 0xFF never occurs in UTF-8. The space after it ends the hex escape; a following b
  // would be taken as another hex digit.
  EXPECT_THROW(SaveStore::Save("name", std::string("bad \xff byte"), settings), SaveError);
  EXPECT_EQ(SaveStore::Load<std::string>("name", settings), "ok");
}

TEST(SaveStoreKey, WithoutAKeyEncryptedSavesFailAndPlainOnesWork) {
  HeadlessEngine bare;  // no content folder, so no configured key
  // The capture starts before the first save so that the message about the missing key is caught.
  LogCapture log;
  SaveSettings sealed("sealed.sav");
  EXPECT_THROW(SaveStore::Save("gold", 1, sealed), SaveError);
  // The key is needed before anything is written, so the failed save leaves no file behind.
  EXPECT_FALSE(SaveStore::FileExists(sealed));
  SaveSettings plain("plain.sav", SaveLocation::File, SaveEncryption::None);
  SaveStore::Save("gold", 1, plain);
  EXPECT_EQ(SaveStore::Load<int>("gold", plain), 1);
  EXPECT_TRUE(log.Contains("No save encryption key"));
}

}  // namespace

namespace {
TEST_F(SaveValues, TheRandomGeneratorContinuesFromASavedState) {
  // One number is drawn before saving, so the stored state lies partway through the sequence and
  // reseeding with 42 would not match it.
  Random::InitState(42);
  (void)Random::Range(0, 100);
  SaveStore::Save("randomState", Random::state(), settings);
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(Random::Range(0, 1000));

  Random::InitState(7);
  // The default is the state of seed 7. If the key were missing, the draws would follow that seed
  // and the comparison below would fail.
  Random::SetState(SaveStore::Load("randomState", Random::state(), settings));
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(Random::Range(0, 1000));
  EXPECT_EQ(drawn, expected);
  // The state is stored as a kind of its own and cannot be read as a list of ints.
  EXPECT_THROW((void)SaveStore::Load<std::vector<int>>("randomState", settings), SaveTypeMismatch);
}
}  // namespace
