// The rarity roll: the thresholds, the pity luck that grows with every roll, the items' luck, the
// floor bonus at the end of a zone and the lucky find.
#include "tests/run/loot_fixture.h"

namespace {

class RarityRollTest : public LootTest {
 protected:
  // Fixes the draw immediately before the roll, so that no other use of the generator can take it.
  // The defaults give a roll with luck and without a bonus.
  Rarity Roll(int draw, bool& gotLucky, float bonus = 0, bool effectedByLuck = true) {
    NextDrawIs(draw);
    return gameManager->ChooseRarity(gotLucky, bonus, effectedByLuck);
  }
  Rarity Roll(int draw) {
    bool gotLucky = false;
    return Roll(draw, gotLucky);
  }
};

TEST_F(RarityRollTest, TheFirstRollOfTheFirstZoneRaisesThePityLuckAndADrawOf95IsUncommon) {
  // Starts as true to prove that the roll writes false itself. The pity grows before the
  // comparison: 95 - 0.9 = 94.1, so a draw of 94 stays Common, and nothing is spent.
  bool gotLucky = true;
  EXPECT_EQ(Roll(94, gotLucky), Rarity::Common) << "threshold 94.1";
  EXPECT_FALSE(gotLucky);
  EXPECT_FLOAT_EQ(player->uncommonLuck, 0.9f);
  EXPECT_FLOAT_EQ(player->rareLuck, 0.45f);
  EXPECT_FLOAT_EQ(player->legendaryLuck, 0.135f);

  // Puts the pity back to zero so the second roll meets the same threshold of 94.1. The draw of 95
  // passes it and spends the uncommon luck, while the rare luck keeps its growth of 0.45.
  player->uncommonLuck = player->rareLuck = player->legendaryLuck = 0;
  EXPECT_EQ(Roll(95, gotLucky), Rarity::Uncommon);
  EXPECT_FALSE(gotLucky) << "the pity luck alone is no lucky find";
  EXPECT_FLOAT_EQ(player->uncommonLuck, 0) << "spent";
  EXPECT_FLOAT_EQ(player->rareLuck, 0.45f);
}

TEST_F(RarityRollTest, TheLastFloorOfAZoneLiftsTheDrawToALuckyRare) {
  struct Case {
    int floor;
    Rarity expected;
    bool lucky;
  };
  // Both cases use the same draw and the same luck, so the floor alone makes the difference
  // between a lucky Rare and a plain Uncommon.
  for (const Case c : {Case{3, Rarity::Rare, true}, Case{2, Rarity::Uncommon, false}}) {
    gameManager->floor = c.floor;
    player->uncommonLuck = player->legendaryLuck = 0;
    player->rareLuck = 1.5f;
    // Starts as the opposite of the expected value, so a roll that left it alone would fail.
    bool gotLucky = !c.lucky;
    EXPECT_EQ(Roll(99, gotLucky), c.expected) << "floor " << c.floor;
    EXPECT_EQ(gotLucky, c.lucky) << "floor " << c.floor;
  }
  // Holds for floor 2 because that case runs last: 1.5 + 0.45 = 1.95. After floor 3 the value
  // would be another, as the Rare found there spends it.
  EXPECT_FLOAT_EQ(player->rareLuck, 1.95f) << "floor 2: the rare pity grew and was not spent";
}

TEST_F(RarityRollTest, TheZoneStepAndTheIncreaseLuckPropertySetHowFastPityGrows) {
  struct Case {
    int zoneNumber;
    int floor;
    int increaseLuck;  // -1: no such property
    float uncommonLuck;
  };
  // Zones 0, 1 and 2 grow the pity by 0.9, 1.5 and 2.2, and floor 10 in zone 0 grows it like zone
  // 2. The property counts in whole hundreds here: 99 adds nothing, while 100 and 150 both add
  // 1.0, giving 1.9.
  const Case cases[] = {{0, 0, -1, 0.9f}, {1, 0, -1, 1.5f}, {2, 0, -1, 2.2f}, {0, 10, -1, 2.2f},
                        {3, 0, -1, 1.0f}, {0, 0, 99, 0.9f}, {0, 0, 100, 1.9f}, {0, 0, 150, 1.9f}};
  for (const Case& c : cases) {
    gameManager->zoneNumber = c.zoneNumber;
    gameManager->floor = c.floor;
    runTypes->runProperties.clear();
    if (c.increaseLuck >= 0) AddRunProperty(Property::Type::increaseLuck, c.increaseLuck);
    // Starting from zero and drawing 0 keeps the result Common, so nothing is spent and the value
    // left is exactly one step of growth.
    player->uncommonLuck = 0;
    (void)Roll(0);
    EXPECT_FLOAT_EQ(player->uncommonLuck, c.uncommonLuck)
        << "zone " << c.zoneNumber << ", floor " << c.floor << ", increaseLuck " << c.increaseLuck;
  }
}

TEST_F(RarityRollTest, TheItemsLuckMakesALuckyFindAndIsSpentByFifty) {
  // The Rare found takes 50 from the items' luck, 120 - 50 = 70, and also spends the rare pity.
  player->rareLuckFromItems = 120;
  bool gotLucky = false;
  EXPECT_EQ(Roll(90, gotLucky), Rarity::Rare);
  EXPECT_TRUE(gotLucky);
  EXPECT_FLOAT_EQ(player->rareLuckFromItems, 70);
  EXPECT_FLOAT_EQ(player->rareLuck, 0);

  // Only 30 is there to pay the 50, so the result stops at 0 instead of -20. Clearing the rare
  // luck takes the remaining 70 out of this second roll.
  player->uncommonLuckFromItems = 30;
  player->rareLuckFromItems = 0;
  EXPECT_EQ(Roll(70, gotLucky), Rarity::Uncommon);
  EXPECT_FLOAT_EQ(player->uncommonLuckFromItems, 0) << "kept within 0 to 100";
}

TEST_F(RarityRollTest, TheBonusLowersTheThresholdsOnlyInRollsWithLuck) {
  bool gotLucky = false;
  // Threshold 1: 95 - 0.9 - 2.75 = 91.35.
  EXPECT_EQ(Roll(92, gotLucky, 1), Rarity::Uncommon);
  // Read after the first roll, so the comparison below shows that a roll without luck neither
  // grows nor spends the pity. Its threshold stays at 95, which a draw of 92 misses.
  const float pity = player->uncommonLuck;
  EXPECT_EQ(Roll(92, gotLucky, 1, false), Rarity::Common) << "merchant stock ignores the bonus";
  EXPECT_FALSE(gotLucky);
  EXPECT_FLOAT_EQ(player->uncommonLuck, pity) << "and leaves the luck alone";
}

TEST_F(RarityRollTest, APauperItemInTheBackpackAllowsNeitherRareNorLegendary) {
  Item2* pauper = MakeItem({"Pauper"});
  auto status = std::make_shared<Item2::ItemStatusEffect>();
  status->type = Item2::ItemStatusEffect::Type::pauperRun;
  pauper->activeItemStatusEffects = {status};
  // Full item luck for both rarities, and a bonus of 10 below, push hard towards Rare or better,
  // so the limit must come from the pauper item.
  player->rareLuckFromItems = player->legendaryLuckFromItems = 100;
  for (int draw : {50, 99}) {
    // The two numbers seed the generator here; they are not the draws themselves.
    engine::Random::InitState(std::uint32_t(draw));
    bool gotLucky = false;
    // The comparison relies on the rarities being declared in rising order.
    EXPECT_LE(gameManager->ChooseRarity(gotLucky, 10, true), Rarity::Uncommon);
  }
}

TEST_F(RarityRollTest, AListOfOneRarityReturnsItWithoutADraw) {
  engine::Random::InitState(7);
  // Comparing the generator's state before and after shows that no random number was used up, so
  // the rolls that follow keep their sequence. The rare pity must not grow either.
  const auto before = engine::Random::state();
  std::vector<Rarity> allowed{Rarity::Rare};
  bool gotLucky = true;
  EXPECT_EQ(gameManager->ChooseRarityWithList(allowed, gotLucky, 0, true), Rarity::Rare);
  EXPECT_FALSE(gotLucky);
  EXPECT_EQ(engine::Random::state(), before);
  EXPECT_FLOAT_EQ(player->rareLuck, 0);
}

TEST_F(RarityRollTest, AllowedRaritiesBoundTheResult) {
  const std::vector<Rarity> commonAndRare{Rarity::Common, Rarity::Rare};
  const GameManager::RarityThresholds t = GameManager::kRarityThresholds;
  struct Case {
    float draw;
    std::vector<Rarity> allowed;
    Rarity expected;
  };
  // The draw is handed in directly, so it can exceed 100. With Common and Rare allowed, 99 falls
  // back to Common and 102 reaches Rare. Common is also the result when the list does not contain
  // it, as for a draw of 10 with only Legendary allowed.
  const Case cases[] = {
      {99, commonAndRare, Rarity::Common}, {100, {Rarity::Uncommon}, Rarity::Uncommon},
      {100, {Rarity::Rare}, Rarity::Common},  // the Uncommon threshold reached, Uncommon not allowed
      {106, ItemSpawner::AllRarities(), Rarity::Legendary}, {102, commonAndRare, Rarity::Rare},
      {10, {Rarity::Legendary}, Rarity::Common}};
  for (const Case& c : cases) {
    EXPECT_EQ(gameManager->GetRarity(t, c.draw, false, c.allowed), c.expected) << "draw " << c.draw;
  }
}

}  // namespace
