// Which commands the item menu offers in which situation, what a press refuses before it pays,
// and the potion commands, which look at the items beside the selected one.
#include <optional>

#include "combat/player.h"
#include "context_menu_scene.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "platform/ui/text_label.h"
#include "heroes/ve8_manager.h"

namespace cards_test {
namespace {

using Phase = GameManager::InventoryPhase;
using CostType = Item2::Cost::Type;
using ItemStatus = Item2::ItemStatusEffect::Type;

// Reaches the menu in three ways: Offered asks which commands would be listed, menu->Command runs
// one without a button and its checks, and Press goes through the button with its price and timing
// rules. Potion supplies the neighbours that the potion commands look for.
class ContextMenuOptions : public ContextMenuScene {
 protected:
  // Each potion has exactly one combat effect, so the number of effects on a potion after mixing
  // tells how many potions went into it.
  ItemMovement* Potion(Vector2 at) {
    ItemMovement* potion = MakeItem("Potion", at);
    potion->myItem->itemType = {Item2::ItemType::Potion};
    auto heal = std::make_shared<Item2::CombattEffect>();
    heal->trigger = std::make_shared<Item2::Trigger>();
    heal->trigger->trigger = Item2::Trigger::ActionTrigger::onUse;
    heal->effect = std::make_shared<Item2::Effect>();
    heal->effect->type = Item2::Effect::Type::Block;
    heal->effect->value = 3;
    potion->myItem->combatEffects.push_back(heal);
    return potion;
  }
};

// Compares the complete list for each situation, so an extra command, a missing one or a changed
// order fails.
TEST_F(ContextMenuOptions, TheSituationDecidesWhichCommandsAreOffered) {
  struct Situation {
    const char* name;
    BattlePhase phase;
    Phase inventory;
    bool inBag;
    bool costs;
    std::vector<ItemStatus> statuses;
    // Options added to the item itself. They are candidates only: a row may add a command and
    // expect it to be left out.
    std::vector<Command> own;
    std::vector<Command> offered;
  };
  // The second row is the reference: in the bag, with a cost, the bag locked, on the player's
  // turn, which gives useItem and useItemMax. The later rows take away one of these conditions or
  // let the item move in combat, and both commands vanish. The card can be viewed in every row.
  const std::vector<Situation> situations{
      {"out of battle", BattlePhase::outOfBattle, Phase::locked, true, true, {}, {Command::test},
       {Command::viewCard, Command::test}},
      {"the player's turn", BattlePhase::playerTurn, Phase::locked, true, true, {}, {Command::test},
       {Command::viewCard, Command::useItem, Command::useItemMax}},
      {"an item without costs", BattlePhase::playerTurn, Phase::locked, true, false, {}, {}, {Command::viewCard}},
      {"an item that moves in combat", BattlePhase::playerTurn, Phase::locked, true, true,
       {ItemStatus::canBeMovedInCombat}, {}, {Command::viewCard}},
      {"an item that moves and returns", BattlePhase::playerTurn, Phase::locked, true, true,
       {ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition}, {}, {Command::viewCard}},
      {"arranging during the turn", BattlePhase::playerTurn, Phase::open, true, true, {}, {Command::selectForComboUse},
       {Command::viewCard}},
      {"the enemies' turn", BattlePhase::enemyTurn, Phase::locked, true, true, {}, {}, {Command::viewCard}},
      {"an item beside the bag", BattlePhase::playerTurn, Phase::locked, false, true, {},
       {Command::selectForComboUse, Command::flipX, Command::test, Command::alternateUse},
       {Command::viewCard, Command::selectForComboUse, Command::alternateUse}},
      {"a potion command in battle", BattlePhase::playerTurn, Phase::locked, true, false, {}, {Command::duplicatePotion},
       {Command::viewCard}},
  };
  for (const Situation& s : situations) {
    // A row with inBag false leaves the item off the grid, which is where selecting for a combo
    // and the alternate use are offered during the turn.
    ItemMovement* item = MakeItem("Sword", {1, 1}, 1, 1, s.inBag);
    if (s.costs) item->myItem->costs.push_back(MakeCost(CostType::energy, 1));
    for (ItemStatus status : s.statuses) Give(item, status);
    for (Command own : s.own) AddOption(*item->myItem, own);
    flow->battlePhase = s.phase;
    run->inventoryPhase = s.inventory;
    EXPECT_EQ(Offered(*item->myItem), s.offered) << s.name;
    // The next row uses the same cell, so an item in the bag gives it up first; one beside the bag
    // holds no cell.
    if (s.inBag) item->RemoveFromGrid();
    engine::DestroyImmediate(&item->gameObject());
  }
}

// An item in the bag with an energy cost on the player's turn would otherwise offer useItem and
// useItemMax, so their absence is due to the running circuit.
TEST_F(ContextMenuOptions, WhileTheCircuitRunsOnlyTheCardIsOffered) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  item->myItem->costs.push_back(MakeCost(CostType::energy, 1));
  AddOption(*item->myItem, Command::selectForComboUse);
  flow->battlePhase = BattlePhase::playerTurn;
  engine::GameObject::Create("Circuit")->AddComponent<VE8Manager>()->isRunning = true;
  EXPECT_EQ(Offered(*item->myItem), std::vector<Command>{Command::viewCard});
}

// The same item is asked about twice and only the status changes in between, so the status is what
// opens the two use commands to this hero. It also shows that offers are worked out anew on each
// call.
TEST_F(ContextMenuOptions, TheEnergyHeroUsesOnlyItemsMadeForItFromTheMenu) {
  Singleton::Instance->character = Character::CharacterName::VE8;
  ItemMovement* item = MakeItem("Sword", {1, 1});
  item->myItem->costs.push_back(MakeCost(CostType::energy, 1));
  flow->battlePhase = BattlePhase::playerTurn;
  EXPECT_EQ(Offered(*item->myItem), std::vector<Command>{Command::viewCard});
  Give(item, ItemStatus::canBeUsedByVE8Directly);
  EXPECT_EQ(Offered(*item->myItem), (std::vector<Command>{Command::viewCard, Command::useItem, Command::useItemMax}));
}

// Adds potions step by step around the item at (2, 1). The one above, at (2, 2), is enough for
// duplicating but not for combining; with one on the left at (1, 1) and one on the right at (3,
// 1), combining is offered too.
TEST_F(ContextMenuOptions, PotionCommandsNeedPotionsBesideTheItem) {
  ItemMovement* still = MakeItem("Still", {2, 1});
  AddOption(*still->myItem, Command::duplicatePotion);
  AddOption(*still->myItem, Command::combineConsumables);
  // Both options are on the item already, so it is the missing neighbours that keep them off the
  // menu.
  EXPECT_EQ(Offered(*still->myItem), std::vector<Command>{Command::viewCard});
  Potion({2, 2});
  EXPECT_EQ(Offered(*still->myItem), (std::vector<Command>{Command::viewCard, Command::duplicatePotion}));
  Potion({1, 1});
  Potion({3, 1});
  EXPECT_EQ(Offered(*still->myItem),
            (std::vector<Command>{Command::viewCard, Command::duplicatePotion, Command::combineConsumables}));
}

// Along the row stand two potions at x 0 and 1, the item at 2, and three potions at 3, 4 and 5.
// The first on the right ends with its own effect and the two from the left, 3 in all.
TEST_F(ContextMenuOptions, MixingPoursEveryLeftPotionIntoTheFirstRightOne) {
  ItemMovement* still = MakeItem("Still", {2, 1});
  // The potion at x 0 does not touch the item; it is reached only through its neighbour at x 1,
  // which shows that the whole run on the left is poured.
  ItemMovement* left[] = {Potion({0, 1}), Potion({1, 1})};
  ItemMovement* right[] = {Potion({3, 1}), Potion({4, 1}), Potion({5, 1})};
  menu->selectedItem = still->myItem;
  Item2::CostList none;
  // Called on the menu directly with an empty cost list, so no price or timing check of a button
  // plays a part.
  menu->Command(Command::combineConsumables, none, Item2::PlayerAnimation::UseDefault);
  EXPECT_EQ(right[0]->myItem->combatEffects.size(), 3u);
  EXPECT_EQ(right[0]->gameObject().name, "Mixed Potion");
  // Potions further right keep their single effect: they neither receive anything nor are used up.
  EXPECT_EQ(right[1]->myItem->combatEffects.size(), 1u);
  EXPECT_EQ(right[2]->myItem->combatEffects.size(), 1u);
  for (ItemMovement* potion : left) EXPECT_TRUE(potion->myItem->destroyed);
  EXPECT_EQ(menu->currentState, MenuState::noMenu);
}

// Runs one harmless-priced option through each reason to refuse. Rows without a refusal are the
// counterparts: the same kind of press goes through when nothing is owed or when energy is not
// charged.
TEST_F(ContextMenuOptions, APressRefusesWhatThePriceOrTheMomentDoesNotAllowBeforeItPays) {
  struct Case {
    const char* name;
    std::optional<CostType> cost;
    Option::UseTime useTime;
    BattlePhase phase;
    bool forSale;
    std::optional<std::string> refusal;
    // Stays at the starting 4 in each row, as no row has a gold price that can be met.
    int goldLeft;
  };
  const std::vector<Case> cases{
      {"too little gold", CostType::gold, Option::UseTime::inOrOutOfBattle, BattlePhase::outOfBattle, false, "gm27", 4},
      {"nothing to pay", std::nullopt, Option::UseTime::inOrOutOfBattle, BattlePhase::outOfBattle, false, std::nullopt, 4},
      {"too little energy in battle", CostType::energy, Option::UseTime::inOrOutOfBattle, BattlePhase::playerTurn, false,
       "gm15", 4},
      {"energy is free out of battle", CostType::energy, Option::UseTime::inOrOutOfBattle, BattlePhase::outOfBattle,
       false, std::nullopt, 4},
      {"only on the player's turn", std::nullopt, Option::UseTime::inBattle, BattlePhase::enemyTurn, false, "gm59", 4},
      {"only out of battle", std::nullopt, Option::UseTime::outOfBattle, BattlePhase::playerTurn, false, "gm60", 4},
      {"only while taking rewards", std::nullopt, Option::UseTime::duringCombatReward, BattlePhase::outOfBattle, false,
       "gm61", 4},
      {"only in an empty room", std::nullopt, Option::UseTime::inAnEmptyRoom, BattlePhase::outOfBattle, false, "gm2", 4},
      {"an item for sale", std::nullopt, Option::UseTime::inOrOutOfBattle, BattlePhase::outOfBattle, true, "gm62", 4},
  };
  // The hero supplies the action points against which an energy price is measured in battle.
  auto* hero = engine::GameObject::Create("Hero")->AddComponent<Player>();
  // One item serves all the cases, so everything a case depends on is set again at the top of the
  // loop.
  ItemMovement* item = MakeItem("Sword", {1, 1}, 1, 1, false);
  for (const Case& c : cases) {
    run->goldAmount = 4;
    hero->AP = 1;
    flow->battlePhase = c.phase;
    item->myItem->isForSale = c.forSale;
    auto option = std::make_shared<Option>();
    option->type = Command::rerollItems;
    option->useTime = c.useTime;
    // Each price is one more than the player has: 5 gold against 4, and 2 energy against 1 action
    // point. The energy price therefore fails in battle and passes only because it is not charged
    // outside.
    if (c.cost) option->costs.push_back(MakeCost(*c.cost, *c.cost == CostType::gold ? 5 : 2));
    run->popUps.clear();
    menu->selectedItem = item->myItem;
    // Must be set before each press, since a command that ran in an earlier case has closed the
    // menu.
    menu->currentState = MenuState::menuOpen;
    auto* button = engine::GameObject::Create("Button")->AddComponent<ContextMenuButton>();
    button->chosenContextMenuButton = option;
    button->Press();
    if (c.refusal) {
      // Exactly one pop-up is expected, so a press that fails one check must not go on to report
      // another.
      EXPECT_EQ(run->popUps, std::vector<std::string>{*c.refusal}) << c.name;
      EXPECT_EQ(menu->currentState, MenuState::menuOpen) << c.name << ": no command";
    } else {
      EXPECT_TRUE(run->popUps.empty()) << c.name;
      EXPECT_EQ(menu->currentState, MenuState::noMenu) << c.name << ": the command ran";
    }
    EXPECT_EQ(run->goldAmount, c.goldLeft) << c.name;
    engine::DestroyImmediate(&button->gameObject());
  }
}

// With 7 gold and a price of 5, paying at the click leaves 2. With onCombine the press leaves all
// 7 in place, as payment is not due at that moment.
TEST_F(ContextMenuOptions, AGoldPriceIsPaidByThePressUnlessTheCommandTakesItAlong) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  menu->selectedItem = item->myItem;
  for (const auto when : {Option::TimeToRemoveCost::onClick, Option::TimeToRemoveCost::onCombine}) {
    run->goldAmount = 7;
    auto option = std::make_shared<Option>();
    option->type = Command::rerollItems;
    option->timeToRemoveCost = when;
    option->costs.push_back(MakeCost(CostType::gold, 5));
    auto* button = engine::GameObject::Create("Button")->AddComponent<ContextMenuButton>();
    button->chosenContextMenuButton = option;
    button->Press();
    EXPECT_EQ(run->goldAmount, when == Option::TimeToRemoveCost::onClick ? 2 : 7);
    engine::DestroyImmediate(&button->gameObject());
  }
}

// The store adds 3 to the option's 5, and both the shown amount and the check before paying must
// use 8.
TEST_F(ContextMenuOptions, AGoldPriceShowsAndIsComparedWithTheStoresIncrease) {
  engine::GameObject* room = engine::GameObject::Create("Shop");
  auto* event = room->AddComponent<DungeonEvent>();
  event->eventProperties.push_back({DungeonEvent::EventProperty::Type::increaseCost, 3, {}});
  room->AddComponent<Store>()->dungeonEvent = event;
  ItemMovement* item = MakeItem("Sword", {1, 1});
  menu->selectedItem = item->myItem;
  menu->parentObject = &item->gameObject();
  // Chosen to lie between 5 and 8: a check against the bare price would let this press through.
  run->goldAmount = 7;

  engine::GameObject* go = engine::GameObject::Create("Button");
  auto* button = go->AddComponent<ContextMenuButton>();
  button->textUseItemMaxTimes = engine::GameObject::Create("Label", &go->transform())->AddComponent<engine::TextLabel>();
  engine::GameObject* tag = engine::GameObject::Create("GoldCost", &go->transform());
  // The price tag has its amount in a child label, which is the text the check below reads.
  engine::GameObject::Create("Amount", &tag->transform())->AddComponent<engine::TextLabel>();
  // Starts hidden, so finding it active later proves that the button turned it on.
  tag->SetActive(false);
  button->goldCost = tag;
  auto option = std::make_shared<Option>();
  option->type = Command::rerollItems;
  option->costs.push_back(MakeCost(CostType::gold, 5));
  // Has to be set before the frame below, in which the button reads its option to fill in the
  // price.
  button->chosenContextMenuButton = option;
  engine.RunFrames(1);  // the button sets itself up
  EXPECT_TRUE(tag->activeSelf());
  EXPECT_EQ(tag->GetComponentInChildren<engine::TextLabel>()->text(), "8");

  button->Press();
  EXPECT_EQ(run->popUps, std::vector<std::string>{"gm27"}) << "5 and the store's 3 are more than 7";
  EXPECT_EQ(run->goldAmount, 7);
}

// Duplicating must leave the original where it lies: of the two potions found afterwards, only the
// original may be in the grid.
TEST_F(ContextMenuOptions, DuplicatingCopiesThePotionAboveAndTakesTheCopyOffTheGrid) {
  ItemMovement* still = MakeItem("Still", {2, 1});
  ItemMovement* potion = Potion({2, 2});
  menu->selectedItem = still->myItem;
  Item2::CostList none;
  menu->Command(Command::duplicatePotion, none, Item2::PlayerAnimation::UseDefault);
  // The copy is not expected to be in its final state at once, so some time passes before the
  // items are counted.
  engine.RunSeconds(0.2f);
  std::vector<ItemMovement*> potions;
  // The test has no pointer to the copy, so it looks through the list of all items. The prefix
  // takes in both potions, even if the copy's name has an addition, and leaves out the item that
  // made it.
  for (ItemMovement* m : ItemMovement::allItems) {
    if (m->gameObject().name.starts_with("Potion")) potions.push_back(m);
  }
  // Stops here if no copy was made, since the loop below would pass with the original alone.
  ASSERT_EQ(potions.size(), 2u);
  for (ItemMovement* m : potions) EXPECT_EQ(m->inGrid, m == potion) << m->gameObject().name;
}

// The same command that starts a repeated use also ends one, and the exit flag tells which of the
// two a press means.
TEST_F(ContextMenuOptions, RepeatedUsePressedWhileItRunsStopsIt) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  menu->selectedItem = item->myItem;
  menu->exit = false;  // a repeated use is under way
  Item2::CostList none;
  menu->Command(Command::useItemMax, none, Item2::PlayerAnimation::UseDefault);
  EXPECT_TRUE(menu->exit);
  // A repeated use that had started would get these frames to run and clear the flag again, which
  // the check straight after the command could miss.
  engine.RunFrames(3);
  EXPECT_TRUE(menu->exit) << "no second repeated use started";
}

}  // namespace
}  // namespace cards_test
