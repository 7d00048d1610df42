// Reading one mod item file: the item's names and keys, its registration, an unchanged file
// read once, a changed one replacing its item, and the failures that leave no object behind.
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

// Writes item files into a test pack, loads them, and checks what is registered on success and
// what is left behind on failure. Load writes the JSON under a file name and loads that path, so
// calling it twice with one name rewrites the same file; the tests of unchanged and changed files
// depend on this. Failure runs Load and turns the exception into text, and ObjectsMade counts what
// the loader has left under its parent object.
class ModItemFileTest : public ModsTest {
 protected:
  ModItemFileTest() : pack(Pack("mypack")) {}
  engine::GameObject* Load(const std::string& name, const std::string& json) {
    return items->LoadItemFromFile(*pack, ItemFile(*pack, name, json));
  }
  /// The full text of what loading the file raises; "" when it loads.
  std::string Failure(const std::string& json) {
    try {
      // The file name is the same for each case, so a later case overwrites the file of the one
      // before it.
      Load("failing", json);
    } catch (const std::exception& error) {
      // The text runs from the outermost exception to the innermost, joined by " ---> ", so a case
      // can check the section alone or the cause as well.
      return ModUtils::FullText(error);
    }
    return "";
  }
  // Items are created under this parent, so one left half built by a failed load would still be
  // counted here.
  size_t ObjectsMade() const { return items->modItemParent->children().size(); }

  std::shared_ptr<ModLoader::ModpackInfo> pack;
};

constexpr const char* kFireSword = R"({"name": "Fire Sword", "shape": ["X"], "type": ["Weapon"]})";

TEST_F(ModItemFileTest, TheItemIsNamedAfterItsPackAndRegisteredUnderItsLookupName) {
  engine::GameObject* sword = Load("sword", kFireSword);
  EXPECT_EQ(sword->name, "mypack Fire Sword (Modded Item)");
  EXPECT_EQ(mods->languageTerms["english"]["mypack fire sword"], "Fire Sword");
  const ModdedItem& modded = *sword->GetComponent<ModdedItem>();
  // The lookup name is the pack's name, "###" and the item's name in lower case, while the
  // language term above joins the two with a space.
  EXPECT_EQ(modded.lookupName, "mypack###fire sword");
  // Ids count up from 0 in the order of loading; the blade loaded below gets 1.
  EXPECT_EQ(modded.id, 0);
  EXPECT_EQ(modded.fromModpack, pack);
  EXPECT_EQ(modded.thisObj.get(), sword);
  EXPECT_EQ(items->modItemLookup.at("mypack###fire sword").get(), sword->GetComponent<Item2>());
  EXPECT_EQ(items->modItems.size(), 1u);
  EXPECT_TRUE(sword->isTemplate());
  // The raw string needs its own delimiter because the name ends in a bracket followed by a quote,
  // which would close a plain raw string early.
  EXPECT_EQ(Load("blade", R"json({"name": "Blade (Rusty)", "shape": ["X"], "type": ["Weapon"], "flavor": "Old."})json")
                ->GetComponent<ModdedItem>()->id,
            1);
  // The bracketed part is dropped from the key but kept in the shown text. The flavor text goes
  // under the same key with a 2 added.
  EXPECT_EQ(mods->languageTerms["english"]["mypack blade"], "Blade (Rusty)");
  EXPECT_EQ(mods->languageTerms["english"]["mypack blade2"], "Old.");
}

TEST_F(ModItemFileTest, AnUnchangedFileGivesTheSameObjectAndLogsNothing) {
  engine::GameObject* first = Load("sword", kFireSword);
  // Counted after the first load, so that lines logged by that load do not matter.
  const int lines = int(log.lines().size());
  // Load writes the file again with the same text, so a rewrite alone must not count as a change.
  EXPECT_EQ(Load("sword", kFireSword), first);
  EXPECT_EQ(int(log.lines().size()), lines);
}

TEST_F(ModItemFileTest, AChangedFileReplacesItsItemInEveryIndexWithoutADuplicateText) {
  // Held by a Ref because the object is destroyed by the second load: the Ref then tests false,
  // whereas a raw pointer would dangle.
  const engine::Ref<engine::GameObject> first = Load("sword", kFireSword);
  engine::GameObject* second = Load("sword", R"({"name": "Fire Sword", "shape": ["XX"], "type": ["Weapon"]})");
  EXPECT_FALSE(first);
  ASSERT_EQ(items->modItems.size(), 1u);
  EXPECT_EQ(items->modItems[0].get(), second->GetComponent<Item2>());
  EXPECT_EQ(items->modItemLookup.at("mypack###fire sword").get(), second->GetComponent<Item2>());
  // The old item's text has to go before the new one is added; otherwise the shared name would be
  // reported as taken.
  EXPECT_FALSE(log.Contains("already exists"));
}

TEST_F(ModItemFileTest, AFailedFileLeavesNoObjectAndNamesItsSection) {
  struct Case {
    const char* json;
    const char* failure;
  };
  // Each failure is the start of the expected text, so "SyntaxException: shape" accepts any detail
  // after it. The shape cases are a row without an X, a lower case x, a string in place of a list,
  // and an overlong row.
  for (const Case& c : {
           Case{R"({"shape": ["X"], "type": ["Weapon"]})", "SyntaxException: Cannot add item name ---> SyntaxException: Item has no name."},
           Case{R"({"name": "A", "shape": ["AAA"], "type": ["Weapon"]})", "SyntaxException: shape"},
           Case{R"({"name": "A", "shape": ["x"], "type": ["Weapon"]})", "SyntaxException: shape"},
           Case{R"({"name": "A", "shape": "X", "type": ["Weapon"]})", "SyntaxException: shape"},
           Case{R"({"name": "A", "shape": ["XXXXXXXXXXXXXXXXX"], "type": ["Weapon"]})", "SyntaxException: shape"},
           Case{R"({"name": "A", "shape": ["X"]})", "SyntaxException: type"},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Sword"]})", "SyntaxException: type ---> SyntaxException: Sword"},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"], "rarity": "Mythic"})", "SyntaxException: rarity"},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"], "playtype": "movable"})",
                "ParseException: PlayType 'Movable' is deprecated."},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"], "sprite_scale": 0})", "ParseException: "},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"], "found_in": ["moon"]})", "SyntaxException: found_in"},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"], "supported_characters": "Dadod"})",
                "SyntaxException: character"},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"], "movable": 3})", "SyntaxException: "},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"], "combat_effects": {"trigger": "onUse"}})",
                "SyntaxException: Cannot add combat effects"},
           Case{R"({"name": 5, "shape": ["X"], "type": ["Weapon"]})", "SyntaxException: Cannot add item name"},
           Case{R"({"name": "A", "shape": ["X"], "type": ["Weapon"])", "ParseException: "},
       }) {
    // The message after the check is built only when the check fails, so the second call to
    // Failure does not run for a passing case.
    EXPECT_TRUE(Failure(c.json).starts_with(c.failure)) << c.json << "\n  gave: " << Failure(c.json);
  }
  // Checked after the whole list, so it also covers cases that fail late, such as the one in
  // combat_effects.
  EXPECT_EQ(ObjectsMade(), 0u);
  EXPECT_TRUE(items->modItems.empty());
  // Nor its texts: the file loads once it is mended.
  EXPECT_FALSE(mods->languageTerms["english"].contains("mypack a"));
  // Same file name and same item name as in the failed cases, so anything remembered from them
  // would show up here.
  EXPECT_NO_THROW(Load("failing", R"({"name": "A", "shape": ["X"], "type": ["Weapon"]})"));
}

TEST_F(ModItemFileTest, AFileLargerThanAMebibyteIsNotRead) {
  // One byte over the limit. The file is written before the check, so that only the load can raise
  // the expected exception. Spaces are not valid JSON either, but malformed text is reported as a
  // ParseException in the cases above.
  const std::string path = ItemFile(*pack, "huge", std::string(ModItemLoader::kMaxItemFileBytes + 1, ' '));
  EXPECT_THROW(items->LoadItemFromFile(*pack, path), ModUtils::LoadingException);
}

TEST_F(ModItemFileTest, AvailabilityFollowsTheItemsTypesUnlessTheFileSaysSo) {
  struct Case {
    const char* types;
    const char* extra;
    bool standard;
  };
  int n = 0;
  // The extra text is pasted straight after the type list, so it brings its own leading comma. The
  // curse shows that "findable" outranks what the type would give.
  for (const Case& c : {Case{R"(["Weapon"])", "", true}, Case{R"(["Relic"])", "", false}, Case{R"(["Pet"])", "", false},
                        Case{R"(["Curse"])", R"(, "findable": true)", true}}) {
    const std::string json = std::string(R"({"name": "Item )") + std::to_string(n) + R"(", "shape": ["X"], "type": )" +
                             c.types + c.extra + "}";
    // The number goes up here, after the JSON was built with it, so the item's name and its file
    // name share one number.
    const Item2& item = *Load("item" + std::to_string(n++), json)->GetComponent<Item2>();
    EXPECT_EQ(item.isStandard, c.standard) << json;
  }
  // Items stand in the order they were loaded: 0 is the weapon, 1 the relic, 2 the pet and 3 the
  // curse.
  const Item2& relic = *items->modItems[1];
  ASSERT_EQ(relic.spawnGroupings.size(), 1u);
  EXPECT_NE(relic.spawnGroupings[0], Item2::SpawnGrouping::relic3);
  // The file names neither characters nor zones, so these are the defaults.
  EXPECT_EQ(relic.validForCharacters.size(), 6u);
  EXPECT_EQ(relic.validForZones.size(), 7u);
  const Item2& curse = *items->modItems[3];
  ASSERT_EQ(curse.activeItemStatusEffects.size(), 1u);
  // The file gives the curse no status effects; this one comes from its type.
  EXPECT_EQ(curse.activeItemStatusEffects[0]->type, Item2::ItemStatusEffect::Type::cantBeSold);

  const Item2& any = *Load("any", R"({"name": "Any", "shape": ["X"], "type": ["Weapon"], "supported_characters": ["ANY"]})")
                          ->GetComponent<Item2>();
  // "ANY" is matched without regard to case. The value has to be a list: the plain string "Dadod"
  // is refused in the failure cases above.
  EXPECT_EQ(any.validForCharacters.front(), Character::CharacterName::Any);
  const Item2& dadod = *Load("dadod", R"({"name": "D", "shape": ["X"], "type": ["Weapon"], "supported_characters": ["Dadod"]})")
                            ->GetComponent<Item2>();
  EXPECT_EQ(dadod.validForCharacters, std::vector<Character::CharacterName>{Character::CharacterName::Dadod});
}

}  // namespace
}  // namespace mods_test
