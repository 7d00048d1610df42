// Create effects through the effect queue: the kinds that create listed, drawn or chosen items,
// the fills of open squares, and the placement that follows in and out of battle.
#include <algorithm>

#include "dungeon/event_button.h"
#include "effects_fixture.h"
#include "frontend/player_stat_tracking.h"
#include "frontend/replacement_text.h"
#include "heroes/debug_item_manager.h"
#include "heroes/stackable_item.h"
#include "platform/ui/text_label.h"

namespace {

/// The bag's square of cell (x, y).
GridSquare* SquareAt(int x, int y) {
  // Squares stand at the centre of their cells, so cell (2, 0) is looked up at (2.5, 0.5). A cell
  // with no square gives null, so a caller that dereferences the result must ask for cells inside
  // the bag.
  for (GridSquare* square : GridSquare::allGrids) {
    if (engine::Vector2(square->transform().position()) == engine::Vector2{x + 0.5f, y + 0.5f}) return square;
  }
  return nullptr;
}

// The tests share one path: MakeBag lays the squares, Template registers what can be made, Effect
// describes the creation, Maker puts the owning item in the bag and Use fires it. The result is
// then read from the live items by name, from the squares and from the run's counter.
class CreateEffectsTest : public EffectsTest {
 protected:
  using Create = Item2::CreateEffect;
  using CreateType = Create::CreateType;
  using Phase = GameManager::InventoryPhase;

  // Both components go on the run object before a test body starts, because Template writes to the
  // catalogue and Created reads the stats.
  CreateEffectsTest() {
    stats = run->AddComponent<PlayerStatTracking>();
    catalogue = run->AddComponent<DebugItemManager>();
  }

  /// An item template of w by 1 cells, listed in the catalogue.
  engine::GameObject* Template(const char* name, ItemType type = ItemType::Weapon, int w = 1) {
    // The object's name matters: Copies finds instances by it. The catalogue entry is what lets a
    // draw by type find the template, since those tests pass no templates in the effect itself.
    engine::GameObject* root = engine::Templates::Create(name);
    root->name = name;
    root->tag = "Item";
    root->AddComponent<engine::BoxCollider2D>()->SetSize({float(w), 1});
    auto* movement = root->AddComponent<ItemMovement>();
    // The movement's size repeats the collider's, so both describe the same w by 1 cells.
    movement->size = {float(w), 1};
    auto* item = root->AddComponent<Item2>();
    item->itemType = {type};
    movement->myItem = item;
    // The object and its item component go into two parallel lists and must be added together, or
    // the lists stop matching.
    catalogue->items.emplace_back(root);
    catalogue->item2s.emplace_back(item);
    return root;
  }

  /// An item in the bag that creates on use.
  Item2* Maker(int x, int y, std::shared_ptr<Create> create, int w = 1) {
    Item2* item = Put("Maker", x, y, w);
    // Joining the grid marks the squares below as taken. Without it the maker's own square would
    // count as open and the fill tests would get one item too many.
    item->itemMovement->AddToGrid(false);
    item->createEffects.push_back(std::move(create));
    return item;
  }

  static std::shared_ptr<Create> Effect(CreateType type, std::vector<engine::GameObject*> templates = {},
                                        std::vector<Area> areas = {Area::self}) {
    // The trigger is onUse because that is the kind the tests fire. An empty template list suits
    // the types that draw from a pool, and the area defaults to the owner's own cells.
    auto create = std::make_shared<Create>();
    create->trigger = MakeTrigger(Kind::onUse);
    create->createType = type;
    create->areasToCreateTheItem = std::move(areas);
    for (engine::GameObject* t : templates) create->itemsToCreate.emplace_back(t);
    return create;
  }

  // Lets three frames pass so that new items have started, fires the onUse effects of this one
  // item and waits until the queue is idle. It can't serve where the player has to place or choose
  // something, as the queue stays busy until that is done. A failed assertion here leaves this
  // helper but not the calling test.
  void Use(Item2& item) {
    engine.RunFrames(3);
    flow->ConsiderAllEffectsPublic(Kind::onUse, &item, {}, true, false);
    ASSERT_TRUE(engine.RunUntil([&] { return !flow->isCheckingEffects; }));
  }

  /// The live copies of the template.
  static std::vector<Item2*> Copies(const char* name) {
    // An instance carries its template's name plus "(Clone)", so the template "Apple" itself is
    // never counted, while its copy "Apple(Clone)" is.
    std::vector<Item2*> copies;
    for (Item2* item : Item2::allItems) {
      if (item->gameObject().name == std::string(name) + "(Clone)") copies.push_back(item);
    }
    return copies;
  }
  static size_t InGrid(const std::vector<Item2*>& items) {
    // An item without a movement component counts as outside the grid rather than being
    // dereferenced.
    return size_t(std::count_if(items.begin(), items.end(), [](Item2* i) { return i->itemMovement && i->itemMovement->inGrid; }));
  }
  /// A player's turn against one living enemy (with none left the battle would end).
  void InBattle() {
    MakeEnemy(10);
    flow->battlePhase = GameFlowManager::BattlePhase::playerTurn;
  }

  // The counter adds up over a whole test, so a test with several creations has to clear the stats
  // or expect the sum.
  int Created() const { return stats->GetStat("Items created"); }

  /// A maker at the left end of a row of six squares asks for two items in the row.
  void FillOpenSpace(CreateType type, int expected) {
    // The maker fills square 0 of the six, which leaves five free. The expected number is checked
    // three ways: copies in the grid, the created counter and the squares that report an item.
    MakeBag(6, 1);
    auto create = Effect(type, {Template("Bee")}, {Area::row});
    // A count of two is below the five free squares, so a type that respects the count and one
    // that ignores it give different results.
    create->numberToCreate = 2;
    Use(*Maker(0, 0, create));
    EXPECT_EQ(InGrid(Copies("Bee")), size_t(expected));
    EXPECT_EQ(Created(), expected);
    int filled = 0;
    // Starts at 1 to leave out the maker's own square. Each flag adds 0 or 1, and x stays within
    // the bag, so SquareAt finds a square each time.
    for (int x = 1; x < 6; ++x) filled += SquareAt(x, 0)->containsItem;
    EXPECT_EQ(filled, expected);
  }

  PlayerStatTracking* stats = nullptr;
  DebugItemManager* catalogue = nullptr;
};

// Five squares are free and two items are asked for, so two are made. Which squares they take is
// random, so the helper checks the number and not the places.
TEST_F(CreateEffectsTest, RandomOpenSpaceCreatesAsManyAsAskedOnFreeSquaresOfTheArea) {
  FillOpenSpace(CreateType::inOpenSpaceRandom, 2);
}

// The same request for two items yields five here: this type goes by the free squares and not by
// numberToCreate.
TEST_F(CreateEffectsTest, OpenSpaceFillsEveryFreeSquareOfTheArea) { FillOpenSpace(CreateType::inOpenSpace, 5); }

// Two weapons and a shield are in the catalogue and the effect asks for weapons, so either weapon
// is a valid result but the shield is not.
TEST_F(CreateEffectsTest, ByTypeWithNoCountCreatesOneAndCountsOnce) {
  MakeBag(3, 1);
  Template("Axe");
  Template("Mace");
  Template("Shield", ItemType::Shield);
  auto create = Effect(CreateType::byType);
  create->typesToCreate = {ItemType::Weapon};
  // A count of zero still creates one item; it does not switch the effect off.
  create->numberToCreate = 0;
  Use(*Maker(0, 0, create));
  // The draw may pick either weapon, so the copies of both are added up and must come to one.
  EXPECT_EQ(Copies("Axe").size() + Copies("Mace").size(), 1u);
  EXPECT_TRUE(Copies("Shield").empty());
  EXPECT_EQ(Created(), 1);
}

TEST_F(CreateEffectsTest, ASetOfThreeTemplatesOfWhichOneMayNotSpawnCreatesTwo) {
  MakeBag(3, 1);
  engine::GameObject* gone = Template("Lost Relic");
  // Never bars the template from being created, even though the effect lists it by name.
  gone->GetComponent<Item2>()->quickGameAvailabilityType = Item2::AvailabilityType::Never;
  Use(*Maker(0, 0, Effect(CreateType::set, {Template("Apple"), gone, Template("Pear")})));
  EXPECT_EQ(Copies("Apple").size(), 1u);
  EXPECT_EQ(Copies("Pear").size(), 1u);
  EXPECT_TRUE(Copies("Lost Relic").empty());
  // The counter follows what was really made: three templates listed, one barred, two counted.
  EXPECT_EQ(Created(), 2);
}

// Without a battle the creation does not stop for the player, so Use can run the queue to its end.
// The new item lies outside the grid and the inventory phase stays open.
TEST_F(CreateEffectsTest, OutOfBattleNewItemsMoveOutWhereTheyStandWithoutAReorganisation) {
  MakeBag(3, 1);
  Use(*Maker(0, 0, Effect(CreateType::set, {Template("Apple")})));
  ASSERT_EQ(Copies("Apple").size(), 1u);
  Item2* apple = Copies("Apple").front();
  EXPECT_FALSE(apple->itemMovement->inGrid);
  EXPECT_NE(engine::Vector2(apple->transform().position()), (engine::Vector2{0, 0})) << "sent to free floor space";
  EXPECT_FALSE(gameManager->inSpecialReorg);
  EXPECT_EQ(gameManager->inventoryPhase, Phase::open);
}

// In battle the queue stops in the middle of the effect. The test follows it in two stages: the
// phase turns to specialReorganization with the item and its allowed cells recorded, then the
// player's confirmation lets the queue finish.
TEST_F(CreateEffectsTest, InBattleThePlayerPlacesNewItemsOnTheAreaAndTheOwnersCells) {
  MakeBag(3, 1);
  InBattle();
  Item2* maker = Maker(1, 0, Effect(CreateType::set, {Template("Apple")}, {Area::adjacent}));
  // These steps stand in for Use, which would wait for an idle queue and so never get past the
  // placement.
  engine.RunFrames(3);
  flow->ConsiderAllEffectsPublic(Kind::onUse, maker, {}, true, false);
  ASSERT_TRUE(engine.RunUntil([&] { return gameManager->inventoryPhase == Phase::specialReorganization; }));
  ASSERT_EQ(gameManager->itemsForSpecialReorganization.size(), 1u);
  EXPECT_EQ(gameManager->itemsForSpecialReorganization.front().get(), &Copies("Apple").front()->gameObject());
  ASSERT_EQ(gameManager->areasForSpecialReorganizations.size(), 1u);
  // The maker is in cell (1, 0). Its neighbours come first, as the square centres (0.5, 0.5) and
  // (2.5, 0.5); its own cell follows as plain cell coordinates, without the half. The comparison
  // also fixes this order.
  EXPECT_EQ(gameManager->areasForSpecialReorganizations.front().localPositions,
            (std::vector<engine::Vector2>{{0.5f, 0.5f}, {2.5f, 0.5f}, {1, 0}}));
  EXPECT_TRUE(flow->isCheckingEffects) << "the queue waits for the placement";
  // The finish button is what releases the waiting queue. Afterwards the phase is locked, as fits
  // a running battle, and not open.
  gameManager->FinishReorganizeButton();
  ASSERT_TRUE(engine.RunUntil([&] { return !flow->isCheckingEffects; }));
  EXPECT_EQ(gameManager->inventoryPhase, Phase::locked);
}

// A battle would normally stop for placement, but a stack that combines with others is left out of
// that step, so the queue reaches its end with no help from the player.
TEST_F(CreateEffectsTest, AStackThatMergesNeedsNoPlace) {
  MakeBag(3, 1);
  InBattle();
  engine::GameObject* coins = Template("Coins");
  // The component is set on the template, so the copy made by the effect carries it too.
  coins->AddComponent<StackableItem>()->combining = true;
  bool reorganised = false;
  Item2* maker = Maker(0, 0, Effect(CreateType::set, {coins}));
  engine.RunFrames(3);
  flow->ConsiderAllEffectsPublic(Kind::onUse, maker, {}, true, false);
  ASSERT_TRUE(engine.RunUntil([&] {
    // The flag is sampled at every poll, because a reorganisation that opened and closed again
    // before the queue became idle would not show at the end.
    reorganised |= gameManager->inSpecialReorg;
    return !flow->isCheckingEffects;
  }));
  EXPECT_FALSE(reorganised);
  EXPECT_EQ(Copies("Coins").size(), 1u);
}

// The first half replaces an item inside the bag, the second tries the same with an item beyond
// its edge. Both use the same Gold template, so the second half must leave the number of copies at
// one.
TEST_F(CreateEffectsTest, ReplaceTakesTheOwnersPlaceOnlyWhenTheOwnerLiesWhollyInTheGrid) {
  MakeBag(3, 1);
  engine::GameObject* gold = Template("Gold");
  Item2* maker = Maker(1, 0, Effect(CreateType::replace, {gold}));
  Use(*maker);
  ASSERT_EQ(Copies("Gold").size(), 1u);
  Item2* made = Copies("Gold").front();
  EXPECT_TRUE(made->itemMovement->inGrid);
  // Cell (1, 0) has its centre at (1.5, 0.5), and the replacement has to stand exactly there.
  EXPECT_EQ(engine::Vector2(made->transform().position()), (engine::Vector2{1.5f, 0.5f}));
  EXPECT_EQ(Created(), 1);

  // The bag ends at x = 3, so an item at 7 has no square under it. It is not added to the grid,
  // which is why Put is used here instead of Maker.
  Item2* outside = Put("Outside", 7, 0);
  outside->createEffects.push_back(Effect(CreateType::replace, {gold}));
  Use(*outside);
  EXPECT_EQ(Copies("Gold").size(), 1u) << "nothing under it: no replacement";
}

// The maker holds one of three squares, so two are free and two draws follow. Axe is the one
// weapon in the catalogue, so both draws must land on it; a draw without repeats would leave the
// second square empty.
TEST_F(CreateEffectsTest, OpenSquaresByTypeGetOneDrawnItemEach) {
  MakeBag(3, 1);
  Template("Axe");
  auto create = Effect(CreateType::inOpenSpaceByType, {}, {Area::row});
  create->typesToCreate = {ItemType::Weapon};
  Use(*Maker(0, 0, create));
  EXPECT_EQ(InGrid(Copies("Axe")), 2u) << "repeats allowed";
  EXPECT_EQ(Created(), 2);
}

TEST_F(CreateEffectsTest, ASameSizeItemMatchesTheActiveItemsCells) {
  MakeBag(3, 1);
  for (const char* name : {"Dagger", "Spear"}) {
    engine::GameObject* t = Template(name, ItemType::Weapon, name == std::string("Spear") ? 2 : 1);
    // The candidates are put into the game manager's spawn list as well as the catalogue that
    // Template fills.
    gameManager->itemsToSpawn.emplace_back(t->GetComponent<Item2>());
  }
  // The maker is two cells wide, so the two-cell Spear fits the request and the one-cell Dagger
  // does not.
  Use(*Maker(0, 0, Effect(CreateType::sameSizeItem), 2));
  EXPECT_EQ(Copies("Spear").size(), 1u);
  EXPECT_TRUE(Copies("Dagger").empty());
}

// No battle is set up here, yet the queue stops for placement: curses ask the player to place them
// even where an ordinary new item would simply move out.
TEST_F(CreateEffectsTest, CursesAreLaidOutUnderTheItemsParentForThePlayerToPlace) {
  MakeBag(3, 1);
  // The parent has to exist before the effect runs, because the new curses are attached to it.
  gameManager->itemsParent = &engine::GameObject::Create("ItemParent")->transform();
  Item2* maker = Maker(0, 0, Effect(CreateType::createCurse, {Template("Hex", ItemType::Curse), Template("Jinx", ItemType::Curse)}));
  engine.RunFrames(3);
  flow->ConsiderAllEffectsPublic(Kind::onUse, maker, {}, true, false);
  // The effects wait while the player places the curses.
  ASSERT_TRUE(engine.RunUntil([&] { return gameManager->inventoryPhase == Phase::specialReorganization; }));
  EXPECT_EQ(Copies("Hex").size() + Copies("Jinx").size(), 2u);
  EXPECT_EQ(gameManager->itemsForSpecialReorganization.size(), 2u);
  EXPECT_EQ(Copies("Hex").front()->transform().parent(), gameManager->itemsParent.get());
  EXPECT_EQ(Created(), 2);
}

// The prompt is built from the effect: the descriptor gives the text key and skippable is handed
// to an EventButton put on the chooser. The queue then waits in the choose phase until an item is
// picked.
TEST_F(CreateEffectsTest, ChoosingAnItemPromptsWithTheDescriptorAndMakesThePickTheComboTarget) {
  MakeBag(3, 1);
  auto create = Effect(CreateType::chooseItem);
  create->typesToCreate = {ItemType::Weapon};
  // Surrounding spaces and the "hidden" markers are stripped, which leaves "ck12" as the key.
  create->descriptor = " hiddenck12hidden ";
  create->skippable = true;
  Item2* chooser = Maker(0, 0, create);
  Item2* pick = Put("Pick", 2, 0);
  // The label and its ReplacementText sit on one object and must be there beforehand, as the
  // prompt writes its key to them.
  gameManager->promptText = engine::GameObject::Create("Prompt")->AddComponent<engine::TextLabel>();
  auto* promptKey = gameManager->promptText->gameObject().AddComponent<ReplacementText>();
  engine.RunFrames(3);
  flow->ConsiderAllEffectsPublic(Kind::onUse, chooser, {}, true, false);
  ASSERT_TRUE(engine.RunUntil([&] { return gameManager->inventoryPhase == Phase::choose; }));
  EXPECT_EQ(promptKey->key, "ck12");
  EventButton* button = chooser->GetComponent<EventButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->skippable);
  // Picking the item ends the wait; it becomes the chooser's combo target and the button is
  // removed, so no prompt stays behind.
  pick->itemMovement->ChooseItemForEvent();
  ASSERT_TRUE(engine.RunUntil([&] { return !flow->isCheckingEffects; }));
  EXPECT_EQ(chooser->comboTarget.get(), pick);
  EXPECT_EQ(chooser->GetComponent<EventButton>(), nullptr);
}

// The owner covers two cells and the replacement one, so a place has to be chosen among the
// owner's cells.
TEST_F(CreateEffectsTest, ASmallReplacementOfALargeItemTakesItsFirstCell) {
  MakeBag(3, 1);
  Item2* maker = Maker(0, 0, Effect(CreateType::replace, {Template("Gold")}), 2);
  Use(*maker);
  ASSERT_EQ(Copies("Gold").size(), 1u);
  // The expected place is taken from the owner's first listed grid position, so the test doesn't
  // depend on which of the two cells comes first.
  const engine::Vector2 first = GridObject::CellToWorld(maker->gridObject->gridPositions.front());
  EXPECT_EQ(engine::Vector2(Copies("Gold").front()->transform().position()), first);
}

// Both cases list Cup in the effect. The blessing case still makes Halo, so it goes by the item
// type and not by the effect's list.
TEST_F(CreateEffectsTest, ATrueRandomItemOrABlessingIsOneItemCountedOnce) {
  struct Case {
    CreateType type;
    const char* made;
  };
  MakeBag(3, 1);
  Template("Halo", ItemType::Blessing);
  engine::GameObject* cup = Template("Cup");
  for (const Case& c : {Case{CreateType::trueRandom, "Cup"}, Case{CreateType::createBlessing, "Halo"}}) {
    SCOPED_TRACE(c.made);
    // The counter runs on across the loop; without clearing it the second case would read 2.
    stats->stats.clear();
    Item2* maker = Maker(0, 0, Effect(c.type, {cup}));
    Use(*maker);
    EXPECT_EQ(Copies(c.made).size(), 1u);
    EXPECT_EQ(Created(), 1);
    // The copy and the maker go at once rather than at the end of the frame, so the next maker
    // finds cell (0, 0) free again.
    engine::DestroyImmediate(&Copies(c.made).front()->gameObject());
    engine::DestroyImmediate(&maker->gameObject());
  }
}

TEST_F(CreateEffectsTest, TheOneItemCheckOutOfBattleMovesTheItemOut) {
  MakeBag(3, 1);
  Item2* maker = Maker(0, 0, Effect(CreateType::inOrder));
  engine::GameObject* apple = engine::Instantiate(*Template("Apple"));
  // Runs the check directly on an item instantiated by hand, without the queue or a creation
  // before it.
  Run(maker->ConsiderReorganizeEventAfterSpawn(apple));
  EXPECT_FALSE(gameManager->inSpecialReorg);
  EXPECT_NE(engine::Vector2(apple->transform().position()), (engine::Vector2{0, 0}));
}

}  // namespace
