// Mod texts: registered under a key in every language they carry, English required, found by
// the localisation lookup when the game's own tables lack the key.
#include "core/langauge_manager.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using engine::OrderedJson;
using ModTextKeys = ModsTest;

TEST_F(ModTextKeys, AStringIsTheEnglishTextUnderTheNormalisedKey) {
  ModLoader::ModpackInfo pack;
  // The call returns the English text and not the key; the key is stored in lower case, as the
  // table check below shows.
  EXPECT_EQ(mods->AddTextKey("Iron Sword", "MYPACK IRON SWORD", "item name", false, false, &pack), "Iron Sword");
  ASSERT_EQ(mods->languageTerms.size(), 1u);
  EXPECT_EQ(mods->languageTerms["english"]["mypack iron sword"], "Iron Sword");
  // The pack records the normalised key, the form in which the tables hold it.
  EXPECT_EQ(pack.keysAdded, std::vector<std::string>{"mypack iron sword"});
}

TEST_F(ModTextKeys, AnObjectFillsATablePerLanguageNamedInLowerCase) {
  const OrderedJson texts = {{"English", "Shield"}, {"Deutsch", "Schild"}};
  // Normalising also trims the outer blanks: " Mypack Shield " becomes "mypack shield".
  mods->AddTextKey(texts, " Mypack Shield ", "item name", false, false);
  EXPECT_EQ(mods->languageTerms["english"]["mypack shield"], "Shield");
  EXPECT_EQ(mods->languageTerms["deutsch"]["mypack shield"], "Schild");
}

TEST_F(ModTextKeys, ATextMustBeAStringOrAnObjectWithEnglish) {
  struct Case {
    OrderedJson value;
    std::string message;
  };
  // The first value has a valid shape but lacks English; the others are a number, a null and an
  // array, none of which is a string or an object.
  for (const Case& bad : {Case{{{"french", "Épée"}}, "item name must contain an english translation"},
                          Case{5, "item name must be a string or object"},
                          Case{nullptr, "item name must be a string or object"},
                          Case{OrderedJson::array({"Sword"}), "item name must be a string or object"}}) {
    // Caught by hand because the message is compared too; ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
      mods->AddTextKey(bad.value, "KEY", "item name", false, false);
      ADD_FAILURE() << bad.value.dump();
    } catch (const ModUtils::SyntaxException& error) {
      EXPECT_EQ(std::string(error.what()), bad.message);
    }
  }
  // A rejected object leaves nothing behind, so the french text was not stored before the check
  // for English failed.
  EXPECT_TRUE(mods->languageTerms.empty());
}

TEST_F(ModTextKeys, ASecondRegistrationNeedsReloadAndThenWins) {
  mods->AddTextKey({{"english", "Axe"}, {"deutsch", "Axt"}}, "Pack Axe", "item name", false, false);
  try {
    // "PACK AXE" and "Pack Axe" normalise to the same key, so this collides. The message quotes
    // the key as it was passed.
    mods->AddTextKey("Hatchet", "PACK AXE", "item name", false, false);
    ADD_FAILURE();
  } catch (const ModUtils::DuplicateException& error) {
    EXPECT_EQ(std::string(error.what()), "PACK AXE already exists for langauge english");
  }
  // With the reload argument set, only the languages given are replaced: the english text changes,
  // while the German "Axt" from the first call stays.
  mods->AddTextKey("Hatchet", "PACK AXE", "item name", true, false);
  EXPECT_EQ(mods->languageTerms["english"]["pack axe"], "Hatchet");
  EXPECT_EQ(mods->languageTerms["deutsch"]["pack axe"], "Axt");
}

TEST_F(ModTextKeys, ADryRunOnlyAnswersTheEnglishText) {
  ModLoader::ModpackInfo pack;
  auto* item = engine::GameObject::Create("item")->AddComponent<ModdedItem>();
  // The dry run still returns the English text, but the tables, the pack and the item must all
  // stay untouched.
  EXPECT_EQ(mods->AddTextKey({{"english", "Bow"}}, "PACK BOW", "item name", false, true, &pack, item), "Bow");
  EXPECT_TRUE(mods->languageTerms.empty());
  EXPECT_TRUE(pack.keysAdded.empty());
  EXPECT_TRUE(item->textKeys.empty());
}

TEST_F(ModTextKeys, TheItemKeepsItsTextsAndTheLookupFindsThem) {
  auto* item = engine::GameObject::Create("item")->AddComponent<ModdedItem>();
  mods->AddTextKey({{"english", "Bow"}, {"chinese (simplified)", "弓"}}, "PACK BOW", "item name", false, false, nullptr, item);
  // The item's own copy is ordered by key first and language second, the reverse of languageTerms.
  EXPECT_EQ(item->textKeys["pack bow"]["english"], "Bow");
  auto* language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  // No language is chosen in this test, and the lookup answers with the Chinese text although an
  // English one exists.
  EXPECT_EQ(language->GetTextByKey("Pack Bow"), "弓");
  mods->RemoveTextKey("pack bow");
  // Once removed, the key is unknown, and the lookup returns the key itself in lower case.
  EXPECT_EQ(language->GetTextByKey("Pack Bow"), "pack bow");
  EXPECT_TRUE(mods->languageTerms.contains("english"));  // the tables stay
}

}  // namespace
}  // namespace mods_test
