// The shipped content holds together: every item and hero reads, every name they use resolves,
// every picture is built and every text is in every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/status.h"
#include "core/language_table.h"
#include "core/pixel_art_sprites.h"
#include "heroes/character.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_item2.h"
#include "platform/core/source_tree.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "tests/heroes/catalogue_fixture.h"
#include "tests/support/language_tables.h"

namespace {

const std::filesystem::path kContent = engine::source_tree::Content();

// The key is normalised before the look-up because the tables hold normalised keys. EXPECT rather
// than ASSERT lets one run report every language that lacks the text.
void ExpectText(const std::vector<support::ShippedTable>& tables, const std::string& key, const std::string& owner) {
  for (const support::ShippedTable& table : tables) {
    EXPECT_TRUE(table.terms.contains(NormaliseLanguageKey(key))) << table.language << " lacks \"" << key << "\" of " << owner;
  }
}

TEST_F(CatalogueTest, EveryItemFileReadsWithoutComplaint) {
  // The fixture has read the catalogue before this body starts, so errors from that reading are
  // already in the log.
  for (const auto& [type, line] : log.lines()) EXPECT_NE(type, engine::LogType::Error) << line;
  size_t files = 0;
  // The comparison adds 1 for a .json file and 0 for anything else.
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "items")) files += entry.path().extension() == ".json";
  EXPECT_EQ(catalogue->items.size(), files);
  EXPECT_EQ(catalogue->item2s.size(), files);
  // Without a lower bound, an empty folder would pass the two checks above as 0 == 0.
  EXPECT_GE(files, 60u);
  // A strict comparison by name; equal neighbours still count as sorted.
  EXPECT_TRUE(std::is_sorted(catalogue->items.begin(), catalogue->items.end(),
                             [](const auto& a, const auto& b) { return a->name < b->name; }));
  std::set<Item2::Rarity> rarities;
  for (const auto& item : catalogue->item2s) rarities.insert(item->rarity);
  // The items between them must use four different rarities.
  EXPECT_EQ(rarities.size(), 4u);
}

// The picture's size follows from the cells the item covers: one cell wide and two high needs 16
// by 32 pixels. The movement's own list of boxes must also match the colliders really on the
// object.
TEST_F(CatalogueTest, EveryItemHasItsPictureItsTextsAndWholeCells) {
  const auto tables = support::ShippedTables();
  for (const auto& object : catalogue->items) {
    const std::string& name = object->name;
    ExpectText(tables, Item2::GetDisplayName(name), name);
    const auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    // ASSERT, because the lines below go through the renderer and its sprite and would crash
    // without them.
    ASSERT_TRUE(renderer && renderer->sprite) << name << " has no picture";
    const auto* movement = object->GetComponent<ItemMovement>();
    ASSERT_NE(movement, nullptr) << name;
    EXPECT_EQ(renderer->sprite->rect().width, movement->size.x * 16) << name << ": 16 pixels per cell";
    EXPECT_EQ(renderer->sprite->rect().height, movement->size.y * 16) << name << ": 16 pixels per cell";
    EXPECT_EQ(object->GetComponents<engine::BoxCollider2D>().size(), movement->boxCollider2Ds.size()) << name;
  }
}

// Names in create effects become links to templates, so an empty link is a name that found no
// item. The log is checked as well, for a name that was reported but left no entry in the list.
TEST_F(CatalogueTest, ItemsCreatedByNameExist) {
  for (const auto& item : catalogue->item2s) {
    for (const auto& create : item->createEffects) {
      for (const auto& made : create->itemsToCreate) EXPECT_TRUE(made) << item->gameObject().name;
    }
  }
  EXPECT_FALSE(log.Contains("to create"));
}

TEST_F(CatalogueTest, EveryHeroReadsAndItsStartingItemsExist) {
  const auto tables = support::ShippedTables();
  const auto heroes = Character::LoadAll();
  ASSERT_EQ(heroes.size(), 5u);
  std::set<Character::CharacterName> names;
  // Collecting the names in a set shows at the end that the five heroes are five different ones
  // and that none was read as Any.
  for (const Character& hero : heroes) {
    names.insert(hero.characterName);
    // The enum value serves as the index into the table of its names.
    const std::string owner(EnumNames<Character::CharacterName>::names[size_t(hero.characterName)]);
    ExpectText(tables, hero.characterNameKey, owner);
    ExpectText(tables, hero.characterDescriptionKey, owner);
    EXPECT_FALSE(hero.buttonTypes.empty()) << owner;
    EXPECT_FALSE(hero.levelUps.empty()) << owner;
    // The ending size is half-extents in cells; the start is a whole rectangle.
    EXPECT_GE(hero.endingBagSize.x, std::floor(hero.defaultBagSize.x / 2)) << owner;
    // A start 5 cells high has a half-extent of 2.5, rounded down to 2, so the ending height must
    // be at least 2: a bag may not end smaller than it began.
    EXPECT_GE(hero.endingBagSize.y, std::floor(hero.defaultBagSize.y / 2)) << owner;
    EXPECT_TRUE(hero.standardGridSprite) << owner;
    for (const auto* list : {&hero.startingObjects, &hero.startingObjectsForLimitedItemGet}) {
      for (const std::string& item : *list) {
        Item2* found = catalogue->GetItem2ByName(item);
        // ASSERT, since `found` is dereferenced on the next line.
        ASSERT_NE(found, nullptr) << owner << " starts with unknown \"" << item << "\"";
        // An empty list means that every hero may hold the item; otherwise the hero must be in it.
        const auto& allowed = found->validForCharacters;
        EXPECT_TRUE(allowed.empty() || std::count(allowed.begin(), allowed.end(), hero.characterName))
            << owner << " may not hold " << item;
      }
    }
    EXPECT_FALSE(hero.startingObjects.empty()) << owner;
  }
  EXPECT_EQ(names.size(), 5u);
  EXPECT_FALSE(names.contains(Character::CharacterName::Any));
}

// Values from the item files must reach the hero components. The toad starts at full health, and
// its Item2 and PetItem2 are linked on the template already, before any copy is made.
TEST_F(CatalogueTest, HeroComponentsComeWithTheirItems) {
  auto* stone = catalogue->GetItemByName("Mana Shard");
  ASSERT_TRUE(stone && stone->GetComponent<ManaStone>());
  EXPECT_EQ(stone->GetComponent<ManaStone>()->maxPower, 3);
  auto* toad = catalogue->GetItemByName("Mossback Toad");
  ASSERT_TRUE(toad && toad->GetComponent<PetItem2>());
  EXPECT_EQ(toad->GetComponent<PetItem2>()->health, toad->GetComponent<PetItem2>()->maxHealth);
  EXPECT_EQ(toad->GetComponent<Item2>()->petItem.get(), toad->GetComponent<PetItem2>());
  // A copy's links point into the copy.
  engine::GameObject* copy = engine::Instantiate(*toad);
  EXPECT_EQ(copy->GetComponent<PetItem2>()->myItem.get(), copy->GetComponent<Item2>());
  EXPECT_EQ(copy->GetComponent<ItemMovement>()->myItem.get(), copy->GetComponent<Item2>());
}

// The cleaver is 1 by 2 cells, so its two boxes lie half a cell above and half a cell below the
// object's own position, the upper one first.
TEST_F(CatalogueTest, ATallItemStandsOnTheMiddleOfItsCells) {
  auto* cleaver = catalogue->GetItemByName("Rusty Cleaver");
  ASSERT_NE(cleaver, nullptr);
  const auto boxes = cleaver->GetComponents<engine::BoxCollider2D>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->offset(), engine::Vector2(0, 0.5f));
  EXPECT_EQ(boxes[1]->offset(), engine::Vector2(0, -0.5f));
  EXPECT_EQ(cleaver->GetComponent<ItemMovement>()->size, engine::Vector2(1, 2));
}

// Names are compared in their display form, because two spellings that differ only in marks would
// still be one name in look-ups.
TEST_F(CatalogueTest, EnemiesComeWithTheCatalogueWithTheirHealthInTheirStatus) {
  // With no enemies the loop below would pass without checking anything.
  ASSERT_FALSE(catalogue->enemies.empty());
  std::set<std::string> itemNames;
  for (const auto& item : catalogue->items) itemNames.insert(Item2::GetDisplayName(item->name));
  for (const auto& object : catalogue->enemies) {
    EXPECT_FALSE(itemNames.contains(Item2::GetDisplayName(object->name))) << object->name << " is also an item";
    const Enemy* enemy = object->GetComponent<Enemy>();
    ASSERT_TRUE(enemy && enemy->stats) << object->name;
    // Health is held twice, on the enemy and in its status, and the two must agree on the
    // template.
    EXPECT_EQ(enemy->stats->health, enemy->health) << object->name;
  }
}

}  // namespace
