// Special item scripts in a small battle: whom a script reaches, the scripts proper, and the
// cleansing flame's memory of the squares it was used on.
#include <functional>

#include "backpack/item_pouch.h"
#include "heroes/debug_item_manager.h"
#include "heroes/mana_stone.h"
#include "heroes/special_item_cleansing_flame.h"
#include "heroes/special_item_double_poison.h"
#include "heroes/special_item_montoya_blade.h"
#include "heroes/special_item_remove_status_effects.h"
#include "heroes/special_item_spawn.h"
#include "heroes/special_item_unique.h"
#include "heroes/special_item_vuzi.h"
#include "items/effects_fixture.h"
#include "platform/core/log.h"

namespace {

using Kinds = StatusEffectType;
using Unique = SpecialItemUnique::Type;

// Attaches special item scripts to items in a small battle and runs their effect routines
// directly. Scripted adds a script and lets it start, the test fills in its remaining fields, and
// Apply raises the queue's waiting flag and runs the routine to its end. Results are read from the
// hero, the enemies, the bag and the log. The holder at (2, 1) of a 5 by 3 bag carries the script
// in most tests, so positions matter wherever a script looks around itself.
class SpecialItemTest : public EffectsTest {
 protected:
  SpecialItemTest() {
    MakeBag(5, 3);
    holder = Put("Trinket", 2, 1);
  }

  // Sets the target before the frame in which the script starts; other fields are set by the
  // caller afterwards. Each call adds one more component, so a test that loops has to remove the
  // last one itself.
  template <class Script>
  Script& Scripted(Item2& on, Target target = Target::unspecified) {
    auto* script = on.gameObject().AddComponent<Script>();
    script->target = target;
    engine.RunFrames(1);
    return *script;
  }

  /// Runs the script as the effect queue does: the queue waits, the script releases it.
  void Apply(SpecialItem& script) {
    std::vector<Enemy*> affected;
    flow->isWaitingForItemRoutine = true;
    Run(script.ApplySpecialEffect(affected));
  }

  static void Poison(Status& status, int amount) { status.AddStatusEffect(Kinds::poison, float(amount), Math::summative); }
  // A value below 0 reads as 0, so that the top-up in the target table adds exactly what is
  // missing.
  static int PoisonOf(const Status& status) { return std::max(0, status.GetStatusEffectValue(Kinds::poison)); }

  Item2* holder = nullptr;
};

TEST_F(SpecialItemTest, AScriptReachesOnlyTheLivingTargetsOfItsTargetRule) {
  struct Case {
    const char* name;
    Target target;
    std::function<void(Enemy& first, Enemy& fallen)> arrange;
    std::vector<int> poison;  // the hero's, the first enemy's, the second's, the fallen one's
  };
  // Everyone starts from {3, 3, 2, 1}, so a doubled number tells who was reached: {3, 6, 4, 1}
  // means both living enemies, but neither the hero nor the fallen one.
  const Case cases[] = {
      {"the hero", Target::player, [](Enemy&, Enemy&) {}, {6, 3, 2, 1}},
      {"unspecified is the hero", Target::unspecified, [](Enemy&, Enemy&) {}, {6, 3, 2, 1}},
      {"no enemy targeted", Target::enemy, [](Enemy&, Enemy&) {}, {3, 3, 2, 1}},
      {"a fallen enemy targeted", Target::enemy, [&](Enemy&, Enemy& fallen) { gameManager->targetedEnemy = &fallen; },
       {3, 3, 2, 1}},
      {"a living enemy targeted", Target::enemy, [&](Enemy& first, Enemy&) { gameManager->targetedEnemy = &first; },
       {3, 6, 2, 1}},
      {"every living enemy", Target::allEnemies, [](Enemy&, Enemy&) {}, {3, 6, 4, 1}},
      {"a target the rule does not know", Target::everyone, [](Enemy&, Enemy&) {}, {3, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enemy* first = MakeEnemy(10);
    Enemy* second = MakeEnemy(10);
    Enemy* fallen = MakeEnemy(10);
    // The flag alone makes it fallen; its health is not touched.
    fallen->dead = true;
    // The hero outlives the cases while the enemies are new each time. Adding the difference
    // brings him back to 3: after a case that left 6 it adds -3, and at the start it adds 3.
    Poison(*player->stats, 3 - PoisonOf(*player->stats));
    Poison(*first->stats, 3);
    Poison(*second->stats, 2);
    Poison(*fallen->stats, 1);
    // Cleared before the arrangement runs, so that a case has a target only if it sets one.
    gameManager->targetedEnemy = nullptr;
    c.arrange(*first, *fallen);

    Apply(Scripted<SpecialItemDoublePoison>(*holder, c.target));
    EXPECT_EQ((std::vector{PoisonOf(*player->stats), PoisonOf(*first->stats), PoisonOf(*second->stats),
                           PoisonOf(*fallen->stats)}),
              c.poison);
    EXPECT_FALSE(flow->isWaitingForItemRoutine) << "the queue is released, whoever was reached";

    // Destroyed at once, or the enemies of this case would still stand in the battle when the next
    // one aims at all enemies.
    for (Enemy* enemy : {first, second, fallen}) engine::DestroyImmediate(&enemy->gameObject());
    engine::DestroyImmediate(holder->gameObject().GetComponent<SpecialItemDoublePoison>());
  }
}

TEST_F(SpecialItemTest, DoublingLeavesATargetWithoutPoisonAlone) {
  // The unspecified target is the hero, who has no poison here; doubling must not leave an empty
  // poison entry on him.
  Apply(Scripted<SpecialItemDoublePoison>(*holder));
  EXPECT_FALSE(player->stats->GetStatusEffectOfType(Kinds::poison));
}

TEST_F(SpecialItemTest, ClearingRemovesTheNineEverydayStatusesAndKeepsTheOthers) {
  // Ten kinds are given and one is expected to remain: dodge is the one the script does not clear.
  for (Kinds kind : {Kinds::poison, Kinds::freeze, Kinds::regen, Kinds::spikes, Kinds::haste, Kinds::slow, Kinds::rage,
                     Kinds::weak, Kinds::fire, Kinds::dodge}) {
    player->stats->AddStatusEffect(kind, 4, Math::summative);
  }
  Apply(Scripted<SpecialItemRemoveStatusEffects>(*holder));
  ASSERT_EQ(player->stats->GetStatusEffects().size(), 1u);
  EXPECT_TRUE(player->stats->GetStatusEffectOfType(Kinds::dodge));
}

TEST_F(SpecialItemTest, TheBladeStrikesForTheItemsAroundItAndItsCardSaysSo) {
  engine::LogCapture log;
  Enemy* rat = MakeEnemy(20);
  gameManager->targetedEnemy = rat;
  auto& blade = Scripted<SpecialItemMontoyaBlade>(*holder, Target::enemy);
  blade.area = Area::adjacent;
  blade.description = "blade line";
  // The description is a key into these terms, and the /x in the text found is replaced by the
  // number of items counted.
  texts->languageTerms = LanguageTerms{{"blade line", "Strikes for /x"}};

  Apply(blade);
  EXPECT_EQ(rat->stats->health, 20) << "nothing around it: a blow of 0";
  EXPECT_TRUE(log.Contains("Montoya blade counts 0 items"));

  // The holder is at (2, 1), so (1, 1) and (2, 2) touch it while (4, 2) is two columns away. The
  // count is 2, and 20 - 2 leaves 18 health.
  Put("Left", 1, 1);
  Put("Above", 2, 2);
  Put("Far", 4, 2);
  // Counted at the time of the call: the items were put down after the script had started.
  EXPECT_EQ(blade.GetDescription(), "Strikes for 2");
  Apply(blade);
  EXPECT_EQ(rat->stats->health, 18);
}

TEST_F(SpecialItemTest, SpawningOffersTheCatalogueItemsOfTheNamesAndLogsTheMissing) {
  engine::LogCapture log;
  auto* catalogue = engine::GameObject::Create("Catalogue")->AddComponent<DebugItemManager>();
  Item2* coin = MakeItem({.name = "Gold Coin"});
  catalogue->item2s = {coin};
  auto& spawn = Scripted<SpecialItemSpawn>(*holder);
  // Plain objects without an Item2 are enough, as a reward is looked up in the catalogue by its
  // name. A name without a match is logged and skipped, and the others are still offered.
  spawn.rewardItems = {engine::GameObject::Create("Gold Coin"), engine::GameObject::Create("Lost Ring")};

  Apply(spawn);
  EXPECT_EQ(gameManager->rewardItems, (std::vector<engine::Ref<Item2>>{coin}));
  EXPECT_TRUE(log.Contains("Couldn't find item Lost Ring"));
}

TEST_F(SpecialItemTest, DeckActionsWithoutTheirDeckOrStoneDoNothing) {
  player->AP = 2;
  auto& vuzi = Scripted<SpecialItemVuzi>(*holder);
  vuzi.value = 1;
  // Shares the holder's square, so there is an item in place that the first action could destroy.
  Put("Rubble", 2, 1);
  for (auto type : {SpecialItemVuzi::Type::getEnergyForEachSpaceDestroyed, SpecialItemVuzi::Type::banishSelf}) {
    vuzi.type = type;
    Apply(vuzi);
  }
  EXPECT_EQ(player->AP, 2) << "no deck in the scene";
  EXPECT_FALSE(holder->destroyed);
}

TEST_F(SpecialItemTest, TheOwnersSlotMovesBackOneButNeverBeforeTheFirst) {
  // The children of this line are the places in the battle order. The pet's slot is made first and
  // gets index 0, the hero's gets index 1.
  auto* line = engine::GameObject::Create("PlayerSpacerParent");
  engine::GameObject::Create("Pet spacer", &line->transform());
  player->mySpacerLocation = &engine::GameObject::Create("Hero spacer", &line->transform())->transform();
  auto& unique = Scripted<SpecialItemUnique>(*holder);
  unique.type = Unique::moveBackOneSpot;
  // Moves the hero from 1 to 0; the second call must stay at 0 and not go to -1.
  Apply(unique);
  EXPECT_EQ(player->mySpacerLocation->GetSiblingIndex(), 0);
  Apply(unique);
  EXPECT_EQ(player->mySpacerLocation->GetSiblingIndex(), 0) << "already first";
  unique.type = Unique::MoveToFront;
  Apply(unique);
  EXPECT_EQ(player->mySpacerLocation->GetSiblingIndex(), 1) << "the front is the last slot";
}

TEST_F(SpecialItemTest, ThinningTheManaStonesTakesAllAtOneHundredAndNoneAtZero) {
  auto& unique = Scripted<SpecialItemUnique>(*holder);
  unique.type = Unique::DeleteAllManaStonesMaybe;
  std::vector<Item2*> stones;
  for (int x = 0; x < 4; ++x) stones.push_back(Put("Stone", x, 0, 1, 1, {ItemType::ManaStone}));
  // The value is a chance in percent. At 0 and at 100 the outcome does not depend on the random
  // draw, so the test gives the same result on every run.
  unique.value = 0;
  Apply(unique);
  for (Item2* stone : stones) EXPECT_FALSE(stone->destroyed);
  unique.value = 100;
  Apply(unique);
  for (Item2* stone : stones) EXPECT_TRUE(stone->destroyed);
  EXPECT_FALSE(holder->destroyed) << "only mana stones";
}

TEST_F(SpecialItemTest, ARerollWithoutAChestGivesBackEveryPickLeftOpenPlacedOrPocketed) {
  gameManager->numOfItemsAllowedToTake = 1;
  auto offer = [&](const char* name, int x, bool inGrid) {
    Item2* reward = Put(name, x, 0);
    // Marks the item as an offered reward; inGrid then says whether it was placed in the bag.
    reward->itemMovement->returnsToOutOfInventoryPosition = true;
    reward->itemMovement->inGrid = inGrid;
    return reward;
  };
  Item2* taken = offer("Taken", 0, true);
  Item2* left = offer("Left", 1, false);
  Item2* dice = offer("Dice", 4, true);  // the script's own item was offered too
  Item2* pocketed = offer("Pocketed", 2, false);
  auto* pouch = Put("Satchel", 3, 2)->gameObject().AddComponent<ItemPouch>();
  // It is not in the grid, so only its place in this pouch shows that it was picked.
  pouch->itemsInside.emplace_back(&pocketed->gameObject());
  auto& unique = Scripted<SpecialItemUnique>(*dice);
  unique.type = Unique::RerollCombatRewards;

  // Handles, since a reward may be gone by the time the script's routine ends.
  const engine::Ref<Item2> rewards[] = {taken, left, dice, pocketed};
  Apply(unique);
  // 1 pick still open, 1 for Taken and 1 for Pocketed make 3. Left was not picked, and Dice adds
  // nothing although it lies in the grid.
  EXPECT_EQ(gameManager->numOfItemsAllowedToTake, 3)
      << "the open pick, the reward placed in the grid and the one put in a pouch";
  // A reward may be only marked as destroyed or already be gone, and both count.
  for (const engine::Ref<Item2>& reward : rewards) EXPECT_TRUE(!reward || reward->destroyed);
  EXPECT_TRUE(pouch->itemsInside.empty());
}

TEST_F(SpecialItemTest, EatingABreadBowlUsesWhatItCanAndStopsAtAnItemThatCannotBeUsed) {
  Item2* bowl = Put("Bread Bowl", 0, 0);
  auto* pouch = bowl->gameObject().AddComponent<ItemPouch>();
  // Makes an item with a total limit of that many uses, all of them left, and puts it into the
  // bowl's pouch.
  auto withUses = [&](const char* name, int uses) {
    Item2* inside = MakeItem({.name = name});
    inside->itemMovement = inside->GetComponent<ItemMovement>();
    auto limit = std::make_shared<Item2::LimitedUses>();
    limit->type = Item2::LimitedUses::Type::total;
    limit->value = float(uses);
    limit->currentValue = float(uses);
    inside->usesLimits = {limit};
    pouch->itemsInside.emplace_back(&inside->gameObject());
    return inside;
  };
  Item2* crumbs = withUses("Crumbs", 2);
  Item2* stone = withUses("Stale Stone", 3);
  stone->costs = {MakeCost(Item2::Cost::Type::mana, 50)};  // never affordable: never used
  auto& unique = Scripted<SpecialItemUnique>(*bowl);
  unique.type = Unique::eatBreadBowl;

  // Crumbs goes from 2 uses to 0. Stale Stone stays at 3, so the eating has to move on from an
  // item whose uses do not run down, or it would not end.
  Apply(unique);
  EXPECT_TRUE(pouch->itemsInside.empty());
  EXPECT_FLOAT_EQ(crumbs->usesLimits.front()->currentValue, 0) << "used while uses were left";
  EXPECT_FLOAT_EQ(stone->usesLimits.front()->currentValue, 3);
  for (Item2* eaten : {crumbs, stone, bowl}) EXPECT_TRUE(eaten->destroyed);
}

TEST_F(SpecialItemTest, ACleansingFlameIsNeverDroppedAgainOnASquareItWasUsedOn) {
  engine::LogCapture log;
  texts->languageTerms = LanguageTerms{{"meditation idol1", "The flame has burned here"}};
  // Two squares wide from the corner, it covers the squares centred at (0.5, 0.5) and (1.5, 0.5),
  // and each is remembered by itself.
  Item2* flame = Put("Cleansing Flame", 0, 0, 2, 1);
  auto& script = Scripted<SpecialItemCleansingFlame>(*flame);
  Apply(script);
  ASSERT_EQ(script.tilesUsed.size(), 2u);

  // The position is the middle of the flame: (3, 1.5) covers the centres (2.5, 1.5) and (3.5,
  // 1.5), neither of them used.
  EXPECT_TRUE(script.ConsiderPlacement({3, 1.5f})) << "squares it was never used on";
  EXPECT_FALSE(log.Contains("The flame has burned here"));
  // At (2, 0.5) it would cover (1.5, 0.5) and (2.5, 0.5); the first was used, and one such square
  // is enough to refuse.
  EXPECT_FALSE(script.ConsiderPlacement({2, 0.5f})) << "the right one was used";
  EXPECT_TRUE(log.Contains("The flame has burned here")) << "the refusal is shown (the test scene has no pop-up template)";
}

}  // namespace
