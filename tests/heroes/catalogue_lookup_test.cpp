// Look-ups by name: every spelling of an item that normalises to its name finds its template.
#include <gtest/gtest.h>

#include "heroes/debug_item_manager.h"
#include "tests/heroes/catalogue_fixture.h"

namespace {

// Case, outer spaces, a folder before the backslash, a bracketed ending and the VARIANT and
// OVERWORLD marks do not count. In "Old(x)\Rusty Cleaver (3)" the bracket in the folder must not
// cut the name short. Both look-ups must give the very same template, not an equal one.
TEST_F(CatalogueTest, EverySpellingOfANameFindsTheSameTemplate) {
  engine::GameObject* cleaver = catalogue->GetItemByName("Rusty Cleaver");
  ASSERT_NE(cleaver, nullptr);
  for (const char* spelling : {"rusty cleaver", "Rusty Cleaver(Clone)", "Items\\Rusty Cleaver", "  Rusty Cleaver  ",
                               "Rusty CleaverVARIANT", "OVERWORLDRusty Cleaver", "Old(x)\\Rusty Cleaver (3)"}) {
    EXPECT_EQ(catalogue->GetItemByName(spelling), cleaver) << spelling;
    EXPECT_EQ(catalogue->GetItem2ByName(spelling), cleaver->GetComponent<Item2>()) << spelling;
  }
}

// The first two leave an empty name, "Rusty" shows that part of a name is not enough, and the last
// shows that one OVERWORLD is removed and the second stays in the name.
TEST_F(CatalogueTest, NamesThatNormaliseToNoItemFindNone) {
  for (const char* spelling : {"", "VARIANT", "Rusty", "OVERWORLDOVERWORLDRusty Cleaver"}) {
    EXPECT_EQ(catalogue->GetItemByName(spelling), nullptr) << spelling;
    EXPECT_EQ(catalogue->GetItem2ByName(spelling), nullptr) << spelling;
  }
}

// Four names give three items: the unknown one leaves no null entry, and the repeated buckler,
// spelled in lower case, is the same pointer again.
TEST_F(CatalogueTest, ItemsByNamesKeepOrderAndRepeatsAndSkipUnknownNames) {
  const auto found = catalogue->GetItem2sByNames({"Oak Buckler", "No Such Item", "Red Tonic", "oak buckler"});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->gameObject().name, "Oak Buckler");
  EXPECT_EQ(found[1]->gameObject().name, "Red Tonic");
  EXPECT_EQ(found[2], found[0]);
}

// Instantiate adds "(Clone)" to the name, and the way back to the template relies on that ending
// being ignored.
TEST_F(CatalogueTest, APlacedCopyFindsItsTemplate) {
  engine::GameObject* buckler = catalogue->GetItemByName("Oak Buckler");
  ASSERT_NE(buckler, nullptr);
  engine::GameObject* copy = engine::Instantiate(*buckler);
  EXPECT_EQ(copy->name, "Oak Buckler(Clone)");
  EXPECT_EQ(catalogue->GetPrefabOfItem(copy), buckler);
  EXPECT_EQ(catalogue->GetPrefabOfItem(nullptr), nullptr);
}

// Creating a second manager must not take over `main`. Equal pointers at the front of both lists
// show that the templates are shared and not read a second time.
TEST_F(CatalogueTest, TheFirstCatalogueStaysMain) {
  EXPECT_EQ(DebugItemManager::main, catalogue);
  auto* second = engine::GameObject::Create("Second")->AddComponent<DebugItemManager>();
  EXPECT_EQ(DebugItemManager::main, catalogue);
  second->GetItems();
  EXPECT_EQ(second->items.size(), catalogue->items.size()) << "a second scene shares the templates read once";
  EXPECT_EQ(second->items.front(), catalogue->items.front());
}

// The flag works as a button: the frame that sees it reads the items and sets it back, so later
// frames do not read again.
TEST_F(CatalogueTest, TheGetItemsActionRunsOnceOnTheNextFrame) {
  auto* other = engine::GameObject::Create("Other")->AddComponent<DebugItemManager>();
  other->getItems = true;
  engine.RunFrames(1);
  EXPECT_FALSE(other->getItems);
  EXPECT_EQ(other->items.size(), catalogue->items.size());
}

}  // namespace
