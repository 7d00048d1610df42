// VE8's energy circuit, played through the mouse: its battle buttons are labelled from the first
// battle, the starting bag wins a battle by firing the core each turn, a bag laid out as a circuit
// (a splitter, a rotator and a storage cell) runs by itself every turn and uses its weapons in the
// recorded order, a test run out of battle leaves the bag as it found it, and the level that
// rewards a component offers five below the bag, each of the rarity rolled for it.
#include <algorithm>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "platform/ui/text_label.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/mana_stone.h"
#include "heroes/ve8_manager.h"
#include "practice_items.h"
#include "run/run_type_manager.h"

namespace scenario {
namespace {

using Name = Character::CharacterName;

class VE8Circuit : public BattleScene {
 protected:
  static VE8Manager& Circuit() { return *VE8Manager::instance; }

  /// Lets a firing finish: its balls travel, the items they reach are used, the effects resolve.
  bool SettleCircuit() {
    engine.RunFrames(3);
    return engine.RunUntil([&] { return !Circuit().isRunning && flow->IsComplete() && EnergyBall::energyBalls.empty(); }, 60);
  }

  /// The button labelled with the key among the out-of-battle buttons.
  engine::GameObject& OutOfBattleButton(const std::string& key) const {
    for (ReplacementText* label : run->outOfBattleButtons->GetComponentsInChildren<ReplacementText>(true)) {
      if (label->key == key) return label->transform().parent()->gameObject();
    }
    ADD_FAILURE() << "no out-of-battle button " << key;
    return *run->outOfBattleButtons;
  }

  /// The starting bag wins the fight beside the hero, firing the core each turn.
  void WinByFiringTheCore() {
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    engine.RunSeconds(1);  // the battle buttons slide in
    for (int turn = 2; turn < 10 && !Won(); ++turn) {
      ClickButton(BattleButton("b11"));
      ASSERT_TRUE(SettleCircuit());
      if (Won()) break;
      ASSERT_TRUE(EndTurnUntilTurn(turn));
    }
    ASSERT_TRUE(Won());
  }

  /// A won fight brings the hero to the level that rewards a component: the after-battle button
  /// levels him up and five components wait below the bag, left to right.
  void TakeTheComponentReward(std::vector<ItemMovement*>& offered) {
    hero->level = 1;
    hero->experience = 8;  // what the next level, the third of the table, asks
    WinByFiringTheCore();
    ASSERT_TRUE(engine.RunUntil([&] { return run->afterBattleButton->activeInHierarchy(); }, 10));
    engine.RunSeconds(1);
    ClickButton(*run->afterBattleButton);
    engine.RunSeconds(1);
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->myItem && item->returnsToOutOfInventoryPosition && !item->inGrid && item->gameObject().activeInHierarchy() &&
          Item2::ShareItemTypes(item->myItem->itemType, {Item2::ItemType::Component})) {
        offered.push_back(item);
      }
    }
    std::ranges::sort(offered, {}, [](const ItemMovement* item) { return item->transform().position().x; });
  }

  std::vector<std::string> journal;
};

TEST_F(VE8Circuit, TheStartingBagWinsByFiringTheCoreEachTurn) {
  Open({Name::VE8, {"Rat"}});
  ItemMovement* core = Item("Ember Core");
  ItemMovement* relay = Item("Copper Relay");
  ItemMovement* coil = Item("Capacitor Coil");
  ItemMovement* arc = Item("Arc Emitter");
  ASSERT_TRUE(core && relay && coil && arc);
  // The core sends its ball right along the top row, through all three components.
  EXPECT_EQ(At(*core), (Vector2{-2, 3}));
  EXPECT_EQ(At(*relay), (Vector2{-1, 3}));
  EXPECT_EQ(At(*coil), (Vector2{0, 3}));
  EXPECT_EQ(At(*arc), (Vector2{1, 3}));

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);  // the battle buttons slide in
  // Labelled from the first battle on.
  for (const char* key : {"b11", "b13"}) {
    const auto* label = BattleButton(key).GetComponentInChildren<engine::TextLabel>();
    ASSERT_TRUE(label) << key;
    EXPECT_EQ(label->text(), LangaugeManager::main->GetTextByKey(key)) << key;
  }
  const int enemyHealth = EnemyHealth();
  ClickButton(BattleButton("b11"));
  ASSERT_TRUE(SettleCircuit());
  EXPECT_LE(EnemyHealth(), enemyHealth - 3) << "the relay strikes for 3, the arc for 2 more";
  EXPECT_EQ(hero->stats->armor, 3) << "the coil blocks";
  EXPECT_EQ(hero->AP, 0) << "the core's ball carried all the action points";
  EXPECT_FALSE(Circuit().isRunning);
  EXPECT_EQ(flow->battlePhase, Phase::playerTurn);

  for (int turn = 2; turn < 8 && !Won(); ++turn) {
    ASSERT_TRUE(EndTurnUntilTurn(turn));
    if (Won()) break;
    ClickButton(BattleButton("b11"));
    ASSERT_TRUE(SettleCircuit());
  }
  EXPECT_TRUE(Won());
  EXPECT_FALSE(Lost());
}

TEST_F(VE8Circuit, ALaidOutCircuitRunsEveryTurnByItselfThroughSplitterRotatorAndStorageCell) {
  Open({Name::VE8, {"Rat King"}},
       {"Ember Core", "Fork Junction", "Bent Conduit", "Copper Relay", "Arc Emitter", "Storage Cell"});
  ItemMovement* core = Item("Ember Core");
  ItemMovement* splitter = Item("Fork Junction");
  ItemMovement* rotator = Item("Bent Conduit");
  ItemMovement* relay = Item("Copper Relay");
  ItemMovement* arc = Item("Arc Emitter");
  ItemMovement* cell = Item("Storage Cell");
  ASSERT_TRUE(core && splitter && rotator && relay && arc && cell);
  // The core fires right into the splitter; its lower ball runs down through the relay and the
  // arc, its other one right into the rotator, which turns it down into the storage cell.
  DragAndDrop(At(*relay), {-1, 2});
  DragAndDrop(At(*arc), {-1, 1});
  DragAndDrop(At(*cell), {0, 2});
  EXPECT_EQ(At(*core), (Vector2{-2, 3}));
  EXPECT_EQ(At(*splitter), (Vector2{-1, 3}));
  EXPECT_EQ(At(*rotator), (Vector2{0, 3}));
  EXPECT_EQ(At(*relay), (Vector2{-1, 2}));
  EXPECT_EQ(At(*arc), (Vector2{-1, 1}));
  EXPECT_EQ(At(*cell), (Vector2{0, 2}));
  for (ItemMovement* item : {core, relay, arc}) Record(item->gameObject(), journal, {Trigger::onUse});

  // Automatic firing is switched on before the battle; the label says how to switch it off.
  ClickButton(OutOfBattleButton("b13"));
  ASSERT_TRUE(Circuit().setToRunForever);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int enemyHealth = EnemyHealth();
  ASSERT_TRUE(engine.RunUntil([&] { return !journal.empty(); }, 30)) << "the core fires by itself";
  ASSERT_TRUE(SettleCircuit());

  // The first turn: the core, then the splitter's lower ball through the relay and the arc; the
  // other ball goes into the storage cell, which keeps its 2.
  const std::vector<std::string> firstTurn{Entry("Ember Core", Trigger::onUse), Entry("Copper Relay", Trigger::onUse),
                                           Entry("Arc Emitter", Trigger::onUse)};
  EXPECT_EQ(journal, firstTurn);
  EXPECT_EQ(cell->GetComponent<EnergyEmitter>()->heldCharge, 2);
  EXPECT_LE(EnemyHealth(), enemyHealth - 3);

  // The turn ends by itself; the next one fires again, and this time the storage cell answers
  // with a ball of 4 that the rotator turns back into the splitter: the relay and the arc are
  // used a second time, and the splitter's left ball leaves the bag past the core.
  journal.clear();
  ASSERT_TRUE(engine.RunUntil([&] { return flow->turnNumber == 2 && !journal.empty(); }, 60));
  ASSERT_TRUE(SettleCircuit());
  std::vector<std::string> secondTurn = firstTurn;
  secondTurn.push_back(Entry("Copper Relay", Trigger::onUse));
  secondTurn.push_back(Entry("Arc Emitter", Trigger::onUse));
  EXPECT_EQ(journal, secondTurn);
  EXPECT_EQ(cell->GetComponent<EnergyEmitter>()->heldCharge, -1);
  EXPECT_EQ(arc->GetComponent<EnergyEmitter>()->currentHeat, 0) << "heat resets when a firing ends";
}

TEST_F(VE8Circuit, ATestRunOutOfBattleLeavesTheBagAsItWas) {
  Open({Name::VE8, {"Rat"}}, {"Ember Core", "Copper Relay", "Capacitor Coil", "Arc Emitter", "Great Mana Crystal"});
  ItemMovement* relay = Item("Copper Relay");
  ItemMovement* crystal = Item("Great Mana Crystal");
  ASSERT_TRUE(relay && crystal);
  auto* stone = crystal->GetComponent<ManaStone>();
  stone->currentPower = 0;
  Record(relay->gameObject(), journal, {Trigger::onUse});
  const int enemyHealth = EnemyHealth();
  ClickButton(OutOfBattleButton("b10"));
  ASSERT_TRUE(engine.RunUntil([&] { return Circuit().isTesting; }, 5));
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked);
  ASSERT_TRUE(SettleCircuit());
  EXPECT_FALSE(Circuit().isTesting);
  EXPECT_EQ(flow->battlePhase, Phase::outOfBattle);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open);
  EXPECT_EQ(EnemyHealth(), enemyHealth) << "a dry run strikes nobody";
  EXPECT_TRUE(journal.empty()) << "uses in a test fire no triggers";
  EXPECT_EQ(hero->AP, hero->APperTurn);
  EXPECT_FALSE(EnergyBall::startedByEnergyBall);
  EXPECT_EQ(stone->currentPower, stone->maxPower) << "every stone is full again";
}

TEST_F(VE8Circuit, ComponentRewardsWaitBelowTheBagAndGoBackWhenDroppedOutside) {
  Open({Name::VE8, {"Rat"}});
  std::vector<ItemMovement*> offered;
  TakeTheComponentReward(offered);
  ASSERT_EQ(offered.size(), 5u);
  for (size_t i = 0; i < offered.size(); ++i) {
    const Item2* item = offered[i]->myItem;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Item2::ShareItemTypes(item->itemType, {Item2::ItemType::Component})) << offered[i]->gameObject().name;
    EXPECT_EQ(offered[i]->outOfInventoryPosition, (engine::Vector3{1.5f * float(i) - 3, -5, 0})) << "its resting place";
  }
  ItemMovement* first = offered[0];
  DragAndDrop(At(*first), {7, -1});
  EXPECT_TRUE(engine.RunUntil([&] { return (At(*first) - Vector2{-3, -5}).magnitude() < 0.01f; }, 5))
      << "dropped outside the bag, it goes back";
}

TEST_F(VE8Circuit, ComponentRewardsAreRolledByRarityLikeAnyOtherLoot) {
  Open({Name::VE8, {"Rat"}});
  // Luck past every threshold: each roll is Legendary, and so must each component be.
  RunTypeManager::Find()->runProperties.push_back(
      std::make_shared<RunType::RunProperty>(RunType::RunProperty::Type::increaseLuck, 100000));
  std::vector<ItemMovement*> offered;
  TakeTheComponentReward(offered);
  ASSERT_EQ(offered.size(), 5u);
  for (const ItemMovement* offer : offered) {
    EXPECT_EQ(offer->myItem->rarity, Item2::Rarity::Legendary) << offer->gameObject().name;
  }
}

}  // namespace
}  // namespace scenario
