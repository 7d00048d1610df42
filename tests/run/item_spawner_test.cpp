// The item spawner: catalogue draws, repeats, the rolled draws slot by slot and the offer layout.
#include <algorithm>

#include "publisher/follow.h"
#include "tests/run/loot_fixture.h"

namespace {

// Covers the spawner from the choice of items to the objects placed in the scene. Draws come from
// the catalogue or, slot by slot with a rarity roll, from the built pool; InstantiateItems then
// turns the chosen templates into offers. Results that depend on chance are pinned by seeding the
// shared generator just before the draw.
class ItemSpawnerTest : public LootTest {};

TEST_F(ItemSpawnerTest, ADrawWithoutRepeatsStopsWhenTheCandidatesRunOut) {
  Template({"Axe"});
  Template({"Bow", {Type::Bow}});
  // Three are asked for and two exist, so the draw ends early with two items and does not repeat
  // one.
  EXPECT_EQ(ItemSpawner::GetItems(3, ItemSpawner::AllRarities(), false, false).size(), 2u);
  Template({"Only", {Type::Gem}});
  // Only one gem exists, and with repeats allowed it fills all three places.
  const auto drawn = ItemSpawner::GetItems(3, {Type::Gem}, true, false);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [&](Item2* item) { return item == drawn.front(); }));
}

TEST_F(ItemSpawnerTest, RepeatsOfOrdinaryItemsStayWhenAllowedButNotThoseOfOneOfAKind) {
  Item2* plain = Template({"Plain"});
  Item2* once = Template({"Once"});
  once->oneOfAKindType = Item2::OneOfAKindType::OnePerRun;
  // With repeats allowed, the second and third Once go and both Plain stay. The return value tells
  // whether anything was removed, so a second identical call gives false. Disallowing repeats then
  // removes the later Plain.
  ItemSpawner::Items items{plain, once, plain, once, once};
  EXPECT_TRUE(ItemSpawner::RemoveDuplicates(items, true));
  EXPECT_EQ(Names(items), (std::vector<std::string>{"Plain", "Once", "Plain"}));
  EXPECT_FALSE(ItemSpawner::RemoveDuplicates(items, true));
  EXPECT_TRUE(ItemSpawner::RemoveDuplicates(items, false));
  EXPECT_EQ(Names(items), (std::vector<std::string>{"Plain", "Once"}));

  ItemSpawner::ItemsToSpawn records = ItemSpawner::ConvertToItemToSpawn({once, plain, once});
  EXPECT_TRUE(ItemSpawner::RemoveDuplicates(records, true));
  ASSERT_EQ(records.size(), 2u);
  // Records converted from plain items start out as not lucky.
  EXPECT_FALSE(records[0].gotLucky);
}

TEST_F(ItemSpawnerTest, OffersStandInOneCentredRowOrInTwo) {
  Item2* axe = Template({"Axe"});
  struct Case {
    size_t count;
    std::vector<engine::Vector3> expected;
  };
  // Neighbours stand 1.5 apart around x = 0, so a row of n starts at -(n - 1) / 2 * 1.5: -3 for
  // five, -2.25 for four. Seven offers split into four at y = -4 and three at y = -6.
  const Case cases[] = {
      {5, {{-3, -5, 0}, {-1.5f, -5, 0}, {0, -5, 0}, {1.5f, -5, 0}, {3, -5, 0}}},
      {7, {{-2.25f, -4, 0}, {-0.75f, -4, 0}, {0.75f, -4, 0}, {2.25f, -4, 0}, {-1.5f, -6, 0}, {0, -6, 0}, {1.5f, -6, 0}}},
      {2, {{-0.75f, -5, 0}, {0.75f, -5, 0}}},
  };
  for (const Case& c : cases) {
    const auto offered = ItemSpawner::InstantiateItems(ItemSpawner::Items(c.count, axe));
    ASSERT_EQ(offered.size(), c.count);
    for (size_t i = 0; i < c.count; ++i) {
      const engine::Vector3 at = offered[i]->transform().position();
      EXPECT_NEAR(at.x, c.expected[i].x, 1e-5) << c.count << " offers, #" << i;
      EXPECT_NEAR(at.y, c.expected[i].y, 1e-5) << c.count << " offers, #" << i;
      const auto* movement = offered[i]->GetComponent<ItemMovement>();
      EXPECT_TRUE(movement->returnsToOutOfInventoryPosition);
      // The place to return to is kept in local coordinates and must match the offer's slot, or a
      // dropped item would slide elsewhere.
      EXPECT_EQ(movement->outOfInventoryPosition, offered[i]->transform().localPosition());
      EXPECT_TRUE(offered[i]->activeSelf());
    }
    for (engine::GameObject* object : offered) engine::Destroy(object);
  }
}

TEST_F(ItemSpawnerTest, AnOfferThatCannotBeDraggedIsNotReturned) {
  engine::GameObject* root = engine::Templates::Create("Plaque");
  // The plaque has an Item2 but no ItemMovement, so it is left out of the result, as is the null
  // entry.
  Item2* plaque = root->AddComponent<Item2>();
  EXPECT_TRUE(ItemSpawner::InstantiateItems(ItemSpawner::Items{plaque, nullptr}).empty());
  // The cast picks the overload for a single item, since a bare nullptr does not say which one is
  // meant.
  EXPECT_EQ(ItemSpawner::InstantiateItems(static_cast<Item2*>(nullptr)), nullptr);
}

TEST_F(ItemSpawnerTest, LuckyOffersCarryTheMarkerThatFollowsThem) {
  auto* canvas = engine::GameObject::Create("UI Canvas");
  canvas->tag = "UI Canvas";
  gameManager->luckyMessagePrefab = engine::Templates::Create("LuckyMessage");
  Item2* axe = Template({"Axe"});
  const auto offered = ItemSpawner::InstantiateItems(ItemSpawner::ItemsToSpawn{{axe, false}, {axe, true}});
  ASSERT_EQ(offered.size(), 2u);
  // One of the two offers is lucky, so exactly one marker may hang under the canvas, and it must
  // follow the second offer.
  ASSERT_EQ(canvas->transform().childCount(), 1);
  auto* marker = canvas->transform().GetChild(0)->gameObject().GetComponent<Follow>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->follow.get(), &offered[1]->transform());
}

TEST_F(ItemSpawnerTest, SlotsRollTheirOwnRarityAndAnOwnedUniqueLegendaryLeavesItsSlotEmpty) {
  Template({"Axe"});
  Template({"Bow", {Type::Bow}, Rarity::Uncommon});
  Template({"Club", {Type::Weapon}, Rarity::Rare});
  Item2* crown = Template({"Crown", {Type::Weapon}, Rarity::Legendary});
  crown->oneOfAKindType = Item2::OneOfAKindType::OnePerRun;
  // The live copy makes Crown owned, which rules it out as a one-per-run item.
  MakeItem({"Crown"});
  BuildPool();
  player->legendaryLuckFromItems = 100;
  // Must stay directly before the draw, because any other use of the generator in between would
  // take the seeded 50.
  NextDrawIs(50);  // the first slot rolls Legendary, and the only legendary item is owned
  const auto short7 = ItemSpawner::GetItemsWithLuck(7);
  // The slot that rolled Legendary stays empty instead of being filled with another rarity, hence
  // fewer than seven.
  EXPECT_LT(short7.size(), 7u);
  for (const auto& record : short7) EXPECT_NE(record.item, crown);

  player->legendaryLuckFromItems = 0;
  engine::Random::InitState(3);
  const auto drawn = ItemSpawner::GetItemsWithLuck(7);
  // Only three other templates exist, so seven records are possible only with repeats.
  EXPECT_EQ(drawn.size(), 7u) << "repeats of ordinary items are allowed";
  for (const auto& record : drawn) EXPECT_NE(record.item, crown);
}

}  // namespace
