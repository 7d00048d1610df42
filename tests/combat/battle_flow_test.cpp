// The battle flow through the headless loop: the start, the turn start's order and waits, the
// enemies' turn, the end of combat, and the statistics journal.
#include <map>

#include "backpack/item_pouch.h"
#include "battle_fixture.h"
#include "cards/context_menu_manager.h"
#include "frontend/sliding_rune.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using Stat = GameFlowManager::CombatStat;

// Each test starts a battle on the shared fixture, lets the headless engine run until the flow
// reaches a given phase or turn, then compares what the run left behind: the trigger journal, the
// banner list, armor, progress markers or statistics. Time passes only while the engine runs, so
// whatever is checked straight after a call was done by that call itself. The statistics tests at
// the end of the group need no battle and call the flow directly.
class BattleFlowTest : public BattleTest {
 protected:
  /// A grid item holding the item status effect for good.
  Item2* Carrying(const std::string& name, ItemStatus type) {
    // The item takes cell 0,0, so a test using this helper should keep that cell free.
    Item2* item = GridItem(name, {0, 0});
    item->ChangeStatusEffectValue(type, Item2::ItemStatusEffect::Length::permanent, 1);
    return item;
  }

  /// When each banner first showed, in game time.
  std::map<std::string, float> BannerTimesUntil(Phase phase, int turn) {
    // The banner list only grows during a battle, so a later call also finds the earlier banners
    // and stamps them with its own first poll. Only banners that appear after the call have a
    // meaningful time.
    std::map<std::string, float> shown;
    engine.RunUntil([&] {
      // try_emplace keeps the first time stored for a key, so later polls and repeats of the same
      // banner do not move it.
      for (const std::string& key : gameManager->announcements) shown.try_emplace(key, engine::Time::time());
      // The turn number is needed beside the phase: right after a turn is ended the phase alone
      // could still match the turn being left.
      return flow->battlePhase == phase && flow->turnNumber == turn;
    });
    return shown;
  }
};

TEST_F(BattleFlowTest, TurnOneQueuesCombatStartBeforeTurnStartAndTheBannersKeepTheirWaits) {
  // The item lists the turn start first, so the journal's opposite order can only come from the
  // flow.
  GridItem("Horn", {0, 0}, {Trigger::onTurnStart, Trigger::onCombatStart});
  AnEnemy(3);
  engine.RunFrames(1);
  const float started = engine::Time::time();
  flow->StartCombat();
  // The call itself sets the enemy phase and turn 0; the player's turn 1 comes only after the
  // waits.
  EXPECT_EQ(flow->battlePhase, Phase::enemyTurn);
  EXPECT_EQ(flow->turnNumber, 0);
  std::map<std::string, float> shown = BannerTimesUntil(Phase::playerTurn, 1);
  ASSERT_EQ(flow->battlePhase, Phase::playerTurn);
  const float playerTurnAt = engine::Time::time();
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Horn", Trigger::onCombatStart), Entry("Horn", Trigger::onTurnStart)}));
  // The battle banner belongs to the start itself, before the one second wait, so only a few
  // frames are allowed for it.
  EXPECT_NEAR(shown.at("gmb"), started, 0.05f);
  // 1 s after the start, then 0.4, 0.1 and 0.3 s in the turn start, plus a few frames.
  EXPECT_GE(playerTurnAt - started, 1.8f);
  // The waits add up to 1 + 0.4 + 0.1 + 0.3 = 1.8 s, which leaves 0.3 s for the frames spent
  // between them.
  EXPECT_LT(playerTurnAt - started, 2.1f);

  // Emptied so that the check after turn 2 sees only what the second turn start queued.
  journal.clear();
  flow->EndTurn();
  flow->EndTurn();  // a second press does not start a second enemies' turn
  shown = BannerTimesUntil(Phase::playerTurn, 2);
  // One "gmet" in the list shows that the second press was ignored; it also shows that turn 1
  // opened with the battle banner alone.
  EXPECT_EQ(gameManager->announcements, (std::vector<std::string>{"gmb", "gmet", "gmpt"}));
  EXPECT_GE(shown.at("gmpt") - shown.at("gmet"), 1.1f);
  EXPECT_LT(shown.at("gmpt") - shown.at("gmet"), 1.3f);
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Horn", Trigger::onTurnStart)})) << "later turns only start";
}

TEST_F(BattleFlowTest, ArmorEndsWithTheTurnUnlessAnItemKeepsHalf) {
  // Both cases run in the same scene, so each pass has to finish its battle and remove its own
  // enemy and keeper before the next begins.
  for (bool keeps : {false, true}) {
    SCOPED_TRACE(keeps ? "with blockIsNotRemoved" : "without");
    Item2* keeper = keeps ? Carrying("Keeper", ItemStatus::blockIsNotRemoved) : nullptr;
    Enemy* enemy = AnEnemy(3);
    engine.RunFrames(1);
    flow->StartCombat();
    ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
    // Given once turn 1 is running, so the only turn change it meets is the one under test.
    hero->armor = 5;
    flow->EndTurn();
    ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::playerTurn && flow->turnNumber == 2; }));
    // An odd amount shows the rounding: half of 5 is 2.5, kept as 3. Without the keeper nothing is
    // left.
    EXPECT_EQ(hero->armor, keeps ? 3 : 0);
    enemy->dead = true;
    // The phase leaves the battle before the ending routine is done, so both are awaited;
    // otherwise the next pass could start a battle during the old one's ending.
    ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::outOfBattle && !flow->endingCombat; }));
    engine::Destroy(&enemy->gameObject());
    if (keeper) engine::Destroy(&keeper->gameObject());
    engine.RunFrames(1);
  }
}

TEST_F(BattleFlowTest, EnemiesActLeftToRightAndStopAtOneWithoutAnIntention) {
  // The enemy further right is made first, so acting in order of creation would give a different
  // result from acting by position.
  Enemy* right = AnEnemy(4);
  Enemy* left = AnEnemy(2);
  engine.RunFrames(1);
  flow->StartCombat();
  ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
  ASSERT_TRUE(left->myNextAttack && right->myNextAttack);
  // The left enemy comes first in the line, so taking its intention away should stop the enemies'
  // turn before the right one is reached.
  left->myNextAttack = nullptr;
  flow->EndTurn();
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::enemyTurn && !flow->endingTurn; }));
  // The player's banner is the sign that the enemies' turn is over, although one enemy could not
  // act.
  ASSERT_TRUE(engine.RunUntil([&] { return gameManager->announcements.back() == "gmpt"; }));
  // An intention still in place is the evidence that the right enemy did not act.
  EXPECT_TRUE(right->myNextAttack) << "the right enemy waits behind the left one";
}

TEST_F(BattleFlowTest, TheLastEnemyDyingInThePlayersTurnEndsTheCombatATenthLater) {
  Enemy* enemy = AnEnemy(3);
  // The floor and the zone are set before the battle because the ending reads them for the two
  // progress markers checked below.
  gameManager->dungeonLevel = std::make_shared<DungeonLevel>();
  gameManager->dungeonLevel->currentFloor = DungeonLevel::Floor::boss;
  gameManager->dungeonLevel->zone = DungeonLevel::Zone::magmaCore;
  Item2* temporary = Carrying("Candle", ItemStatus::temporary);
  engine.RunFrames(1);
  flow->StartCombat();
  ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
  enemy->dead = true;
  const float died = engine::Time::time();
  // Nothing is called to end the battle: the flow has to notice the death by itself while frames
  // run.
  ASSERT_TRUE(engine.RunUntil([&] { return flow->endingCombat; }));
  EXPECT_GT(engine::Time::time() - died, 0.1f);
  EXPECT_LT(engine::Time::time() - died, 0.2f);
  ASSERT_TRUE(engine.RunUntil([&] { return !flow->endingCombat; }));
  EXPECT_EQ(flow->battlePhase, Phase::outOfBattle);
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(MetaProgressSaveManager::MetaProgressMarker::beatMagmaCore), 1);
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(MetaProgressSaveManager::MetaProgressMarker::bossesEncountered), 1);
  engine.RunFrames(1);
  // The pointer is only compared with the list's entries and not followed, since the item may
  // already be destroyed.
  EXPECT_EQ(std::count(Item2::allItems.begin(), Item2::allItems.end(), temporary), 0) << "temporary items leave with the battle";
}

TEST_F(BattleFlowTest, APetEnemyNeverKeepsABattleGoing) {
  // The pet is the only enemy and is never marked dead, so the battle can end only because the
  // flow leaves pets out when it looks for remaining enemies.
  AnEnemy(3)->isPet = true;
  engine.RunFrames(1);
  flow->StartCombat();
  ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
  EXPECT_TRUE(RunUntilPhase(Phase::outOfBattle));
}

TEST_F(BattleFlowTest, TheChaosBossAddsNoZoneMarker) {
  Enemy* enemy = AnEnemy(3);
  gameManager->dungeonLevel = std::make_shared<DungeonLevel>();
  gameManager->dungeonLevel->currentFloor = DungeonLevel::Floor::boss;
  // Same boss floor as in the magma core test, but this zone has no marker of its own, so the boss
  // count is the single entry written.
  gameManager->dungeonLevel->zone = DungeonLevel::Zone::Chaos;
  engine.RunFrames(1);
  flow->StartCombat();
  ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
  enemy->dead = true;
  ASSERT_TRUE(RunUntilPhase(Phase::outOfBattle));
  ASSERT_TRUE(engine.RunUntil([&] { return !flow->endingCombat; }));
  EXPECT_EQ(meta->metaProgressTrackers.size(), 1u) << "only bossesEncountered";
}

TEST_F(BattleFlowTest, CombatStatisticsKeepTheTurnAndSumTheCombat) {
  // With nothing recorded the answer is -1, not 0, for either length.
  EXPECT_EQ(flow->GetCombatStat(Stat::Type::damageTaken, Stat::Length::turn), -1);
  EXPECT_EQ(flow->GetCombatStat(Stat::Type::damageTaken, Stat::Length::combat), -1);
  flow->AddCombatStat(Stat::Type::damageTaken, 3, nullptr);
  // The reset closes the turn without losing its amounts: the 3 stays in the combat sum, giving 3
  // + 4 = 7, while the turn holds just the 4.
  flow->ResetCombatStatsForTurn();
  flow->AddCombatStat(Stat::Type::damageTaken, 4, nullptr);
  EXPECT_EQ(flow->GetCombatStat(Stat::Type::damageTaken, Stat::Length::combat), 7);
  EXPECT_EQ(flow->GetCombatStat(Stat::Type::damageTaken, Stat::Length::turn), 4);
  // An entry is recorded here, yet the sum is 0 and reads as -1, so a caller cannot tell a zero
  // total from no record.
  flow->AddCombatStat(Stat::Type::damageDealt, 0, nullptr);
  EXPECT_EQ(flow->GetCombatStat(Stat::Type::damageDealt, Stat::Length::combat), -1) << "a sum of 0 counts as nothing";
}

TEST_F(BattleFlowTest, FirstUseIsQueuedOncePerTurn) {
  Item2* item = GridItem("Bell", {0, 0}, {Trigger::onFirstUse});
  engine.RunFrames(1);
  for (int use = 0; use < 2; ++use) {
    flow->ConsideFirstUse(*item);
    // The queue is emptied between the uses, so the second is refused because of the recorded
    // first use and not because an entry is still waiting.
    ASSERT_TRUE(RunUntilIdle());
  }
  EXPECT_EQ(journal.size(), 1u);
  // Both uses are counted, although only the first one queued the trigger.
  EXPECT_EQ(flow->GetCombatStatSpecificItem(item, Stat::Length::turn), 2);
  // The first use is judged by the turn's statistics, so resetting them lets the same item answer
  // again.
  flow->ResetCombatStatsForTurn();
  flow->ConsideFirstUse(*item);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(BattleFlowTest, RecordedTypesRollOverByTurnAndCombat) {
  using Length = GameFlowManager::RecordedTypesUsed::Length;
  // The repeated type is recorded once for the turn and once for the combat, which makes two
  // entries instead of four.
  flow->RecordItemUse({Item2::ItemType::Weapon, Item2::ItemType::Weapon});
  EXPECT_EQ(flow->recordedTypesUsed.size(), 2u) << "one entry per length";
  flow->SwapRecordedItemTurns();
  // One matching type in the list is enough: no shield was used.
  EXPECT_TRUE(flow->HasUsedItemType({Item2::ItemType::Shield, Item2::ItemType::Weapon}, Length::lastTurn));
  EXPECT_FALSE(flow->HasUsedItemType(Item2::ItemType::Weapon, Length::thisTurn));
  flow->SwapRecordedItemCombats();
  EXPECT_TRUE(flow->HasUsedItemType(Item2::ItemType::Weapon, Length::lastCombat));
  EXPECT_FALSE(flow->HasUsedItemType(Item2::ItemType::Weapon, Length::thisCombat));
}

}  // namespace

// Pouches shut, the item menu lets go of its item, and the rewards and reorganise items of the
// previous battle are gone, at each point of the battle where the flow tidies up.
TEST_F(BattleFlowTest, TheBattleClosesPouchesAndTheItemMenuAndStartsItsRewardsAfresh) {
  Enemy* enemy = AnEnemy(3);
  Item2* item = GridItem("Satchel", {0, 0});
  auto* pouch = item->gameObject().AddComponent<ItemPouch>();
  pouch->pouchContents = engine::GameObject::Create("Contents", &item->transform());
  auto* rune = item->gameObject().AddComponent<SlidingRune>();
  auto* menu = engine::GameObject::Create("ContextMenuManager")->AddComponent<ContextMenuManager>();
  const auto openMenu = [&] {
    menu->selectedItem = item;
    menu->parentObject = &item->gameObject();
  };
  engine.RunFrames(1);
  // The open pouch, the reward and the spawn count stand for leftovers of an earlier battle.
  pouch->open = true;
  gameManager->rewardItems.emplace_back(item);
  gameManager->battleSpawnItems = 2;
  flow->StartCombat();
  // No frame has run since the call, so the tidying is part of the start itself and not of its
  // waits.
  EXPECT_FALSE(pouch->open) << "closed at the start";
  EXPECT_TRUE(gameManager->rewardItems.empty());
  EXPECT_EQ(gameManager->battleSpawnItems, 0);

  // The turn number rises before the phase changes, which leaves a moment to open the menu and see
  // it cleared by the later step.
  ASSERT_TRUE(engine.RunUntil([&] { return flow->turnNumber == 1; }));
  openMenu();
  ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
  EXPECT_FALSE(menu->selectedItem) << "cleared as the player's turn begins";

  openMenu();
  flow->EndTurn();
  engine.RunFrames(1);
  EXPECT_FALSE(menu->selectedItem) << "cleared as the enemies' turn begins";

  ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
  openMenu();
  pouch->open = true;
  // The rune's mark is checked only after the ending routine has finished, later than the pouch
  // and the menu.
  rune->used = true;
  enemy->dead = true;
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::outOfBattle; }));
  EXPECT_FALSE(pouch->open) << "closed at the end";
  EXPECT_FALSE(menu->selectedItem);
  ASSERT_TRUE(engine.RunUntil([&] { return !flow->endingCombat; }));
  EXPECT_FALSE(rune->used);
}
