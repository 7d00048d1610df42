// Value changers in mod files: a number field may hold an object that becomes a ValueChangerEx
// on the item, driving the field through its placeholder number; item references in them.
#include "items/value_changer_ex.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using engine::OrderedJson;
using ValueType = ValueChangerEx::ValueType;

// Each test gets its own item, with no changers on it yet, which is why the placeholder numbers
// asserted below can be written out as constants.
class ModValueChangers : public ModsTest {
 protected:
  // The pack record is filled by hand because the item comes from no file. Its internalName is
  // needed by the log line that the reference test looks for, "mypack - mypack Fire Sword (Modded
  // Item)".
  ModValueChangers() {
    item = engine::GameObject::Create("mypack Fire Sword (Modded Item)");
    modded = item->AddComponent<ModdedItem>();
    modded->fromModpack = std::make_shared<ModLoader::ModpackInfo>();
    modded->fromModpack->internalName = "mypack";
  }
  // Sends the text through the loader as an effect value with default 0. The result is either the
  // number itself or the placeholder of a new changer, which stays on the item as a component for
  // the test to inspect. Placeholders near -1337000 are well below 2^24 in size, so a float holds
  // them exactly and comparing with equality works.
  float Read(const char* json) {
    const OrderedJson value = OrderedJson::parse(json);
    return items->CastValueOrChangerOrDefault<float>(&value, 0, ValueType::EffectValue, *item);
  }
  engine::GameObject* item = nullptr;
  ModdedItem* modded = nullptr;
};

TEST_F(ModValueChangers, ChangersNumberThemselvesInCreationOrderNestedOnesRightAfterTheirOwner) {
  // The outer changer takes -1337000 before its "base_value" is read, so the nested one gets
  // -1337001 and the next call to Read starts at -1337002.
  EXPECT_EQ(Read(R"({"replace_with": "Gold", "base_value": {"replace_with": "AP", "multiplier": 2}})"), -1337000);
  EXPECT_EQ(Read(R"({"replace_with": "floor", "multiplier": 3})"), -1337002);
  const std::vector<ValueChangerEx*> changers = item->GetComponents<ValueChangerEx>();
  ASSERT_EQ(changers.size(), 3u);
  EXPECT_EQ(changers[0]->valueToReplace, -1337000);
  EXPECT_EQ(changers[0]->replaceWithValue, ValueChangerEx::ReplaceWithValue::Gold);
  // The owner stores the nested changer's placeholder as its base value; that number is the link
  // between the two.
  EXPECT_EQ(changers[0]->baseValue, -1337001);
  EXPECT_EQ(changers[1]->valueToReplace, -1337001);
  EXPECT_EQ(changers[1]->multiplier, 2);
  EXPECT_EQ(changers[2]->replaceWithValue, ValueChangerEx::ReplaceWithValue::Floor);
  // The third changer named no area and no types, so it shows the defaults: the board, and items
  // of any type.
  EXPECT_EQ(changers[2]->areas, std::vector<Item2::Area>{Item2::Area::board});
  EXPECT_EQ(changers[2]->types, Item2::ItemTypes{Item2::ItemType::Any});
  // A changer gets a reference entry even when it checks no items, so this list runs parallel to
  // the components.
  EXPECT_EQ(modded->valueChangerRefs.size(), 3u);
}

TEST_F(ModValueChangers, APlainNumberIsTakenAsItStands) {
  EXPECT_EQ(Read("4.5"), 4.5f);
  const OrderedJson whole = 2.5;
  // Truncation would give 2 for 2.5 as well; the cases that tell it apart from rounding to even
  // are in the ModValues tests.
  EXPECT_EQ(items->CastValueOrChanger<int>(&whole, ValueType::Cost, *item), 2);
  EXPECT_TRUE(item->GetComponents<ValueChangerEx>().empty());
}

TEST_F(ModValueChangers, CheckedItemsBecomePlaceholdersAndTheirReferencesAreKeptAsWritten) {
  // Of the four entries, the number 5 is dropped, while the empty object keeps its place with an
  // empty reference. An empty "check_area" falls back to the board like a missing one.
  Read(R"({"replace_with": "numOfItems", "check_items": ["Iron ARROW", {"otherpack": "Ice Shard"}, {}, 5],
           "check_area": [], "check_types": ["Weapon"], "area_distance": "closest"})");
  auto* changer = item->GetComponent<ValueChangerEx>();
  ASSERT_EQ(changer->itemPrefabs.size(), 3u);
  // A bare name is given the prefix for the base game's own items, and the placeholder key is in
  // lower case. The reference list checked further down keeps the letters as the mod wrote them.
  EXPECT_EQ(changer->itemPrefabs[0]->GetComponent<ModdedItem>()->placeholder, "knw###iron arrow");
  EXPECT_EQ(changer->itemPrefabs[0]->GetComponent<ModdedItem>()->thisObj.get(), item);
  EXPECT_EQ(changer->itemPrefabs[1]->GetComponent<ModdedItem>()->placeholder, "otherpack###ice shard");
  EXPECT_EQ(changer->itemPrefabs[2]->GetComponent<ModdedItem>()->placeholder, "");
  EXPECT_EQ(modded->valueChangerRefs[0].list, (std::vector<std::string>{"KNW###Iron ARROW", "otherpack###Ice Shard", ""}));
  EXPECT_EQ(changer->areas, std::vector<Item2::Area>{Item2::Area::board});
  EXPECT_EQ(changer->types, Item2::ItemTypes{Item2::ItemType::Weapon});
  EXPECT_EQ(changer->areaDistance, Item2::AreaDistance::closest);
  // One line is expected for each kept entry, the empty reference included.
  EXPECT_EQ(log.Count("adding Placeholder to be resolved after loading. This is not an Error. "), 3);
  EXPECT_TRUE(log.Contains("ModLoader: mypack - mypack Fire Sword (Modded Item): Could not find KNW###Iron ARROW"));
}

TEST_F(ModValueChangers, MalformedChangersFailTheValue) {
  // An empty message marks the row that ends in std::invalid_argument; the other rows give the
  // text of a SyntaxException.
  struct Case {
    const char* json;
    const char* message;
  };
  for (const Case& bad : {
           Case{R"({"multiplier": 2})", ""},
           Case{R"({"replace_with": "Gold", "check_items": [{"a": "x", "b": "y"}]})",
                "MODPACK:ITEM Definition in Create Effect cannot have more than one item inside object. Make seperate "
                "objects for each item inside the array."},
           Case{R"({"replace_with": "Gold", "check_items": [{"a": 5}]})",
                "MODPACK:ITEM Definition in Create Effect must be of type string"},
       }) {
    try {
      Read(bad.json);
      // Reached only if Read returns, that is, when a malformed changer was accepted.
      ADD_FAILURE() << bad.json;
    } catch (const ModUtils::SyntaxException& error) {
      // The whole text is compared, so the table must repeat the loader's message letter for
      // letter, spelling included.
      EXPECT_EQ(std::string(error.what()), bad.message);
    } catch (const std::invalid_argument&) {
      EXPECT_EQ(std::string(bad.message), "");  // an unknown or missing "replace_with"
    }
  }
}

TEST_F(ModValueChangers, ChangersNestNoDeeperThanEightLevels) {
  // The text starts with one level and the loop adds one less than the limit, so it ends exactly
  // at the limit: with 8, seven wraps around the first changer.
  std::string nested = R"({"replace_with": "AP"})";
  for (int level = 1; level < ModItemLoader::kMaxValueChangerNesting; ++level) {
    nested = R"({"replace_with": "AP", "base_value": )" + nested + "}";
  }
  EXPECT_NO_THROW(Read(nested.c_str()));
  // The extra level hangs on "multiplier" instead of "base_value", which shows that the limit
  // counts nesting through either field.
  const std::string deeper = R"({"replace_with": "AP", "multiplier": )" + nested + "}";
  EXPECT_THROW(Read(deeper.c_str()), ModUtils::SyntaxException);
}

}  // namespace
}  // namespace mods_test
