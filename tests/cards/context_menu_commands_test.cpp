// What the item menu's commands do with the pieces they reach (the carving merchant, the map, the
// dungeon's encounters, the circuit, an item with several forms) and which of their own options
// an item offers: a command that would refuse the item refuses before its price is paid.
#include "combat/enemy.h"
#include "combat/player.h"
#include "context_menu_scene.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/store.h"
#include "heroes/carving.h"
#include "heroes/energy_emitter.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "presentation/map_manager.h"

namespace cards_test {
namespace {

using CostType = Item2::Cost::Type;
using ItemStatus = Item2::ItemStatusEffect::Type;

// Presses real menu buttons and then looks at the scene: gold, pop-ups, menu state, the item and
// whatever piece the command reached. PressOption does the pressing, PlainOption and PricedOption
// build what is pressed, and Shop supplies the merchant; the run, the flow, the menu and the
// engine come from the base scene.
class ContextMenuCommands : public ContextMenuScene {
 protected:
  /// Presses a button of the option for the item, as the open menu would.
  void PressOption(ItemMovement& item, const std::shared_ptr<Option>& option) {
    // An opened menu would have set these four fields. The menuOpen state is also the baseline for
    // the checks after a press: it stays when the command is refused and becomes noMenu when a
    // sale goes through.
    menu->selectedItem = item.myItem;
    menu->selectedItemMovement = &item;
    menu->parentObject = &item.gameObject();
    menu->currentState = MenuState::menuOpen;
    auto* button = engine::GameObject::Create("Button")->AddComponent<ContextMenuButton>();
    button->chosenContextMenuButton = option;
    // No frame runs between creating the button and pressing it, so the press has only the chosen
    // option and the menu's selection to work from.
    button->Press();
    engine::DestroyImmediate(&button->gameObject());
  }

  // Carries no cost, so any change of gold after the press comes from the command itself.
  static std::shared_ptr<Option> PlainOption(Command type) {
    auto option = std::make_shared<Option>();
    option->type = type;
    return option;
  }
  static std::shared_ptr<Option> PricedOption(Command type, int gold) {
    auto option = PlainOption(type);
    option->costs.push_back(MakeCost(CostType::gold, gold));
    return option;
  }

  // The event sits on the same object as the store and is linked by hand, because the price
  // increase is kept on the event and read through the store. The flag decides whether carvings
  // can be sold here. The scene owns the object; a test that needs another shop must destroy this
  // one first.
  Store* Shop(bool carvings) {
    engine::GameObject* room = engine::GameObject::Create("Shop");
    auto* store = room->AddComponent<Store>();
    store->dungeonEvent = room->AddComponent<DungeonEvent>();
    store->carvingStore = carvings;
    return store;
  }
};

// Each case offers the command for 4 of the 9 gold, so 5 left means it was paid for and 9 means it
// was refused in time.
TEST_F(ContextMenuCommands, ACommandThatWouldRefuseTheItemRefusesBeforeThePriceIsPaid) {
  struct Case {
    const char* name;
    Command type;
    bool curse;
    // Sets two item fields at once: a takeable item is owned and does not return to its place
    // outside the bag, and one that is not takeable is the reverse.
    bool takeable;
    bool busyFlow;
    const char* popUp;  // nullptr: none from the menu
    bool pays;
  };
  const std::vector<Case> cases{
      {"selling a curse not yet cleansed", Command::sellCarving, true, true, false, "gm58", false},
      {"selling a cleansed curse", Command::sellCarving, false, true, false, nullptr, true},
      {"choosing an item that may not be taken", Command::selectForComboUse, false, false, false, nullptr, false},
      {"choosing while the battle is busy", Command::selectForComboUse, false, true, true, nullptr, false},
      {"using otherwise an item that may not be taken", Command::alternateUse, false, false, false, nullptr, false},
  };
  // One carving merchant serves all the cases, so a refused sale is due to the item and not to a
  // shop that buys no carvings.
  Shop(true);
  for (const Case& c : cases) {
    ItemMovement* item = MakeItem("Carving", {1, 1}, 1, 1, false);
    item->myItem->isOwned = c.takeable;
    item->returnsToOutOfInventoryPosition = !c.takeable;
    if (c.curse) item->myItem->itemType = {Item2::ItemType::Curse};
    // With no free picks left, an item that is not owned cannot count as one the player may still
    // take.
    run->numOfItemsAllowedToTake = 0;
    // Set anew in each round, since the sale that goes through leaves only 5 gold behind.
    run->goldAmount = 9;
    run->popUps.clear();
    flow->isCheckingEffects = c.busyFlow;
    PressOption(*item, PricedOption(c.type, 4));
    EXPECT_EQ(run->goldAmount, c.pays ? 5 : 9) << c.name;
    // The whole list is compared, so a second or unexpected pop-up fails the case as well.
    EXPECT_EQ(run->popUps, c.popUp ? std::vector<std::string>{c.popUp} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(menu->currentState, c.pays ? MenuState::noMenu : MenuState::menuOpen) << c.name;
    // Cleared before the frame below runs, so that neither that frame nor the next case sees a
    // busy battle.
    flow->isCheckingEffects = false;
    engine::DestroyImmediate(&item->gameObject());
    engine.RunFrames(1);
  }
}

// Looks only for the item's own command among those offered; the full lists and their order are
// checked in the options tests. Most rows come in pairs that differ in one condition, which shows
// that this condition decides.
TEST_F(ContextMenuCommands, AnItemsOwnOptionsNeedWhatTheyCommand) {
  struct Situation {
    const char* name;
    Command own;
    std::function<void(ItemMovement&)> arrange;
    bool offered;
  };
  // The arrange functions run inside this test while the fixture is alive, so capturing this is
  // valid for those that need Shop or flow.
  const std::vector<Situation> situations{
      {"a flip without a circuit", Command::flipX, [](ItemMovement&) {}, true},
      {"a flip while the circuit is tested", Command::flipX,
       [](ItemMovement&) { engine::GameObject::Create("Circuit")->AddComponent<VE8Manager>()->isTesting = true; }, false},
      {"a carving shown in the deck view, not yet bought", Command::returnCarving,
       [](ItemMovement& m) { m.gameObject().AddComponent<Carving>()->moveToCardViewer = true; }, true},
      {"a carving shown in the deck view, owned", Command::returnCarving,
       [](ItemMovement& m) {
         m.gameObject().AddComponent<Carving>()->moveToCardViewer = true;
         // Ownership is the only difference from the row before, and it alone withdraws the offer.
         m.myItem->isOwned = true;
       },
       false},
      {"a carving sold where no carvings are bought", Command::sellCarving,
       [this](ItemMovement& m) {
         // The item is owned here and in the next row, so only the store's flag separates a
         // refused sale from an offered one.
         Shop(false);
         m.myItem->isOwned = true;
       },
       false},
      {"a carving sold to the carving merchant", Command::sellCarving,
       [this](ItemMovement& m) {
         Shop(true);
         m.myItem->isOwned = true;
       },
       true},
      {"a pet not summoned", Command::recallPet, [](ItemMovement& m) { m.gameObject().AddComponent<PetItem2>(); }, false},
      {"a room made on the map", Command::createRoom, [](ItemMovement&) {}, true},
      {"a room made in battle", Command::createRoom,
       [this](ItemMovement&) { flow->battlePhase = BattlePhase::playerTurn; }, false},
  };
  for (const Situation& s : situations) {
    ItemMovement* item = MakeItem("Tool", {1, 1});
    AddOption(*item->myItem, s.own);
    // Runs after the option is added and before the offers are asked for, so the offers see the
    // arranged scene.
    s.arrange(*item);
    const std::vector<Command> offered = Offered(*item->myItem);
    EXPECT_EQ(std::find(offered.begin(), offered.end(), s.own) != offered.end(), s.offered) << s.name;
    // Every row places its item at the same cell, so the cell has to be freed before the item is
    // destroyed.
    item->RemoveFromGrid();
    engine::DestroyImmediate(&item->gameObject());
    // The arrange functions keep no pointer to what they create, so circuits and stores are found
    // by type. A circuit left testing or a shop left standing would carry its condition into the
    // following rows.
    for (auto* circuit : engine::FindObjectsOfType<VE8Manager>()) engine::DestroyImmediate(&circuit->gameObject());
    for (auto* store : engine::FindObjectsOfType<Store>()) engine::DestroyImmediate(&store->gameObject());
    // Only the last row changes the phase; the reset keeps any row placed after it out of battle.
    flow->battlePhase = BattlePhase::outOfBattle;
  }
}

// Both passes use the same store, and the carving goes first: it raises the increase to 5, and the
// curse must leave it at 5. In the other order the first check would not hold.
TEST_F(ContextMenuCommands, SellingACarvingRaisesTheMerchantsPricesUnlessItIsACurse) {
  Store* store = Shop(true);
  for (const bool curse : {false, true}) {
    ItemMovement* carving = MakeItem(curse ? "Curse" : "Carving", {1, 1}, 1, 1, false);
    if (curse) {
      carving->myItem->itemType = {Item2::ItemType::Curse};
      // An uncleansed curse is refused with a pop-up, so without this status the second sale would
      // never take place.
      Give(carving, ItemStatus::Cleansed);
    }
    PressOption(*carving, PlainOption(Command::sellCarving));
    engine.RunFrames(2);
    EXPECT_TRUE(carving->myItem->destroyed) << curse;
    EXPECT_EQ(store->dungeonEvent->GetEventPropertyValue(DungeonEvent::EventProperty::Type::increaseCost), 5) << curse;
  }
}

// The option has no cost, so the step from 1 to 7 gold is exactly the refund of the item's cost of
// 6.
TEST_F(ContextMenuCommands, ReturningACarvingPutsItBackOnSaleAndRefundsItsPrice) {
  Shop(true);
  ItemMovement* item = MakeItem("Carving", {1, 1}, 1, 1, false);
  auto* carving = item->gameObject().AddComponent<Carving>();
  // Starts as true so that the check after the press proves the command cleared it.
  carving->moveToCardViewer = true;
  item->myItem->cost = 6;
  run->goldAmount = 1;
  PressOption(*item, PlainOption(Command::returnCarving));
  EXPECT_FALSE(carving->moveToCardViewer);
  EXPECT_TRUE(item->returnsToOutOfInventoryPosition);
  EXPECT_TRUE(item->myItem->isForSale);
  EXPECT_EQ(run->goldAmount, 7);
}

// Covers the switch of the map into its room-creating mode and the loss of the item; no room is
// actually placed.
TEST_F(ContextMenuCommands, CreatingARoomUsesTheItemUpAndOpensTheMapToPlaceIt) {
  auto* map = engine::GameObject::Create("Map")->AddComponent<MapManager>();
  ItemMovement* item = MakeItem("Room Stone", {1, 1});
  PressOption(*item, PlainOption(Command::createRoom));
  engine.RunFrames(2);
  EXPECT_TRUE(item->myItem->destroyed);
  EXPECT_EQ(map->mapMode, MapManager::MapMode::createRoom);
}

// Compares with the value read before the first press, so the test holds whichever way the piece
// starts, and the second press must undo the first.
TEST_F(ContextMenuCommands, FlippingTurnsTheCircuitPieceOver) {
  ItemMovement* item = MakeItem("Mirror", {1, 1});
  auto* emitter = item->gameObject().AddComponent<EnergyEmitter>();
  const int before = emitter->toggle;
  PressOption(*item, PlainOption(Command::flipX));
  EXPECT_NE(emitter->toggle, before);
  PressOption(*item, PlainOption(Command::flipX));
  EXPECT_EQ(emitter->toggle, before);
}

TEST_F(ContextMenuCommands, StartingABattleLinesTheEncountersEnemiesUpFromTheSpawnPoint) {
  auto level = std::make_shared<DungeonLevel>();
  run->dungeonLevel = level;
  run->gameObject().AddComponent<DungeonSpawner>();
  // The level holds this one encounter, so the battle has no other group to draw from.
  auto group = std::make_shared<DungeonLevel::EnemyEncounter2>();
  for (const char* name : {"Drum Rat", "Drum Bat", "Drum Slug"}) {
    engine::GameObject* enemy = engine::Templates::Create(name);
    enemy->AddComponent<Enemy>();
    // The size matters for the expected places: half the width of 2 shifts x by 1, and half the
    // height of 3 lifts y by 1.5.
    enemy->AddComponent<engine::BoxCollider2D>()->SetSize({2, 3});
    group->enemiesInGroup.push_back(enemy);
  }
  level->enemyEncounters.push_back(group);
  engine::GameObject* spawn = engine::GameObject::Create("Spawn");
  spawn->transform().SetPosition({10, 0, 0});
  run->spawnPosition = &spawn->transform();

  ItemMovement* horn = MakeItem("War Horn", {1, 1});
  PressOption(*horn, PlainOption(Command::startBattle));
  // The places are read without running a frame, so the press itself must have put the enemies
  // there. In the group's order the expected x values are 10, 8 and 6, one collider width apart.
  std::vector<float> xs;
  for (const char* name : {"Drum Rat", "Drum Bat", "Drum Slug"}) {
    engine::GameObject* enemy = nullptr;
    for (Enemy* e : engine::FindObjectsOfType<Enemy>()) {
      // Matches the beginning of the name only, so an enemy whose name has something added to the
      // template's is still found.
      if (e->gameObject().name.starts_with(name)) enemy = &e->gameObject();
    }
    ASSERT_NE(enemy, nullptr) << name;
    xs.push_back(enemy->transform().position().x);
    // The height does not depend on the place in the line: 1.5 above -4.8 gives -3.3 for each
    // enemy.
    EXPECT_FLOAT_EQ(enemy->transform().position().y, 1.5f - 4.8f) << name;
  }
  // From the spawn point +1, -1, -3, less half the width.
  EXPECT_EQ(xs, (std::vector<float>{10 + 1 - 1, 10 - 1 - 1, 10 - 3 - 1}));
}

}  // namespace
}  // namespace cards_test
