// Research records and their strings: what a string records and how it is read back, which
// researches are offered, and what completing one unlocks.
#include <gtest/gtest.h>

#include <string>

#include "heroes/character.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "tests/town/town_fixture.h"
#include "platform/core/templates.h"
#include "town/overworld_building_interface.h"
#include "town/town_template_readers.h"

namespace town_test {
namespace {

using Research = Overworld_BuildingInterface::Research;
using Marker = MetaProgressSaveManager::Marker;
using Hero = Character::CharacterName;

// Builds Research records by hand and compares them with the strings kept by `meta`, the fixture's
// progress store. Load turns a stored string into one flag per part and a favourite mark;
// SubmitCost sets a part's flag and writes the record's string back. SetupList comes first where
// parts are paid, while the tests that only ask IsComplete, HasBeenSeen or Available use a fresh
// record. The last test checks the authored names instead, on which finding a string depends.
class Researches : public TownFixture {
 protected:
  /// A research of the item `name` with two resource parts, one item-type part and one
  /// named-item part.
  Research FourParts(const std::string& name) {
    Research research;
    research.item = engine::GameObject::Create(name);
    research.item->AddComponent<Item2>();
    research.resourcesRequired = {{ResourceType::Food, 1}, {ResourceType::Treasure, 1}};
    research.itemTypesRequired = {Item2::ItemType::Weapon};
    research.itemsRequired = {engine::GameObject::Create("Bow")};
    return research;
  }
};

TEST_F(Researches, AStringHoldsTheNameAFlagPerPartAndTheFavouriteMark) {
  Research research = FourParts("Bow Rack");
  research.SetupList();
  research.isFavorite = true;
  // The mark is set before the payments, so the string a payment writes can carry it. Paying parts
  // 0 and 2 gives the flags 1, 0, 1, 0, and the mark adds the final "!".
  research.SubmitCost(0);
  research.SubmitCost(2);
  EXPECT_EQ(meta->GetNewResearch("Bow Rack"), "Bow Rack1010!");
  EXPECT_FALSE(research.IsComplete());
}

TEST_F(Researches, AStoredStringIsReadBackPartByPart) {
  struct Case {
    const char* stored;
    std::vector<bool> flags;
    bool favourite;
  };
  // Surplus flags are ignored, and parts without a flag count as unpaid: "10" gives true, false,
  // false, false. With an x before it, the "!" no longer marks a favourite.
  for (const Case& c : {Case{"Bow Rack1111111", {true, true, true, true}, false}, Case{"Bow Rack10", {true, false, false, false}, false},
                        Case{"Bow Rack0101!", {false, true, false, true}, true}, Case{"Bow Rack0000x!", {false, false, false, false}, false}}) {
    meta->SetResearchNamesComplete({c.stored});
    Research research = FourParts("Bow Rack");
    research.Load(nullptr);
    EXPECT_EQ(research.submittedAlready, c.flags) << c.stored;
    EXPECT_EQ(research.isFavorite, c.favourite) << c.stored;
  }
}

TEST_F(Researches, BowNeverTakesBowRacksEntry) {
  meta->SetResearchNamesComplete({"Bow Rack1111"});
  // "Bow" is a prefix of the stored "Bow Rack1111", so a lookup that compared only the start would
  // take it.
  Research bow = FourParts("Bow");
  EXPECT_FALSE(bow.HasBeenSeen());
  EXPECT_FALSE(bow.IsComplete());
}

TEST_F(Researches, AResearchWithoutPartsIsCompleteAtItsFirstLoad) {
  Research research;
  research.name = "lore1";
  EXPECT_TRUE(research.IsComplete());
  EXPECT_EQ(research.type, Research::Type::lore);
}

TEST_F(Researches, AHeroItemIsOfferedOnceOneOfItsHeroesIsUnlocked) {
  struct Case {
    std::vector<Hero> heroes;
    Marker held;
    bool offered;
  };
  // In this order: a marker once held stays held.
  for (const Case& c : {Case{{Hero::Vaduzur, Hero::Zodo}, Marker::none, false}, Case{{Hero::Vaduzur, Hero::Zodo}, Marker::unlockedVuzi, true},
                        Case{{Hero::Dadod, Hero::VE8}, Marker::none, true},
                        Case{{Hero::Any}, Marker::none, false}}) {
    if (c.held != Marker::none) meta->AddMetaProgressMarker(c.held);
    Research research = FourParts("Hero Thing");
    // The heroes are read from the item, so they must be set on it before Available is asked. One
    // unlocked hero of the list is enough; Hero::Any alone is not offered, even with a marker
    // held.
    research.item->GetComponent<Item2>()->validForCharacters = c.heroes;
    EXPECT_EQ(research.Available(), c.offered) << int(c.held);
  }
}

TEST_F(Researches, AMarkerResearchAddsItsMarkerWhenItsLastPartIsPaid) {
  Research research;
  research.type = Research::Type::MetaProgressMarker;
  research.name = "heardAboutResearchFromReza";
  research.resourcesRequired = {{ResourceType::Food, 1}};
  research.SetupList();
  EXPECT_EQ(research.type, Research::Type::MetaProgressMarker);
  // The only part is paid here, which completes the research; the marker added is the one its name
  // spells.
  research.SubmitCost(0);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::heardAboutResearchFromReza));
}

TEST_F(Researches, NoAuthoredResearchIsNamedAnotherPlusOnlyFlags) {
  TownTemplates::RegisterAll();
  std::vector<std::string> names;
  for (const char* window : {"Library Window", "Town Hall Window"}) {
    engine::GameObject* authored = engine::Templates::Get(window);
    ASSERT_NE(authored, nullptr) << window;
    for (const Research& research : authored->GetComponent<Overworld_BuildingInterface>()->researches) names.push_back(research.GetName());
  }
  // A string is found by its name with every "0", "1" and "!" taken away: such a pair would
  // read each other's strings.
  for (const std::string& a : names) {
    for (const std::string& b : names) {
      if (a == b || !b.starts_with(a)) continue;
      // The rest of the longer name needs some other character: "Bow" and "Bow Rack" pass on "
      // Rack", while "Bow" and "Bow10" would fail.
      EXPECT_NE(b.substr(a.size()).find_first_not_of("01!"), std::string::npos) << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace town_test
