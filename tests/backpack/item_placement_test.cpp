// The placement rules, the grid's knock-on, falling, the combat drop, shop and event refusals.
#include "backpack_scene.h"
#include "dungeon/event_button.h"
#include "dungeon/store.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/carving.h"
#include "heroes/zodo.h"
#include "platform/backend/backend.h"

namespace backpack_test {
namespace {

// Drops items with the pointer or calls the movement methods directly, then compares the item's
// place, the marks on the squares, the queued triggers and the messages. CombatDropTest adds a
// battle with a player and an enemy, and EventOfferTest puts the run into a choice at a forge.
// Tests that read the trigger queue either hold it still or step the frames themselves, because a
// running sequence takes entries out.
class ItemPlacementTest : public BackpackScene {
 protected:
  bool PoppedUp(const std::string& key) const {
    // Searches the whole list, so a test with several cases clears popUps in between; an older
    // message would answer otherwise.
    return std::find(run->popUps.begin(), run->popUps.end(), key) != run->popUps.end();
  }
};

TEST_F(ItemPlacementTest, RoundPositionPutsOddShapesOnWholeAndEvenOnesOnHalfCoordinates) {
  struct Case {
    int w, h;
    float angle;
    Vector2 in, out;
    float turnedTo;
  };
  // A side of even length needs its centre on a half coordinate: 2x1 at x 3.2 goes to 3.5, and
  // turned by 90 it spans one column and two rows, giving (3, 1.5). Exact halves go to the even
  // neighbour: 2.5 becomes 2, 3.5 becomes 4, 45 degrees becomes 0 and 135 becomes 180.
  const Case cases[] = {
      {2, 1, 0, {3.2f, 1.2f}, {3.5f, 1}, 0},    {3, 1, 0, {3.2f, 1.2f}, {3, 1}, 0},
      {2, 1, 90, {3.2f, 1.2f}, {3, 1.5f}, 90},  {2, 1, 93, {3.2f, 1.2f}, {3, 1.5f}, 90},
      {1, 1, 45, {2.5f, 3.5f}, {2, 4}, 0},      {2, 2, 135, {0.1f, 0.9f}, {0.5f, 0.5f}, 180},
  };
  for (const Case& c : cases) {
    ItemMovement* item = MakeItem("Shape", {-20, -20}, c.w, c.h, false);
    item->transform().SetEulerAngles({0, 0, c.angle});
    // RoundPosition also turns the item to the nearest quarter turn, so the rotation is read after
    // this call.
    EXPECT_EQ(item->RoundPosition(c.in), c.out) << c.w << "x" << c.h << " at " << c.angle;
    EXPECT_NEAR(std::fmod(item->transform().eulerAngles().z + 360, 360), c.turnedTo, 0.01f);
  }
}

TEST_F(ItemPlacementTest, A2By1ItemDroppedAtX3Point2LandsAt3Point5) {
  ItemMovement* item = MakeItem("Spear", {0.5f, 0}, 2, 1);
  engine.RunFrames(1);
  DragAndDrop({0.5f, 0}, {3.2f, 0});
  EXPECT_TRUE(item->inGrid);
  EXPECT_EQ(At(item), (Vector2{3.5f, 0}));
  EXPECT_TRUE(squares[3][0]->containsItem);
  EXPECT_TRUE(squares[4][0]->containsItem);
}

TEST_F(ItemPlacementTest, HalfOnTheBagIsSentBackWithoutAWord) {
  ItemMovement* item = MakeItem("Spear", {0.5f, 0}, 2, 1);
  // Centre 5.5 covers columns 5 and 6, and the bag ends at 5.
  DragAndDrop({0.5f, 0}, {5.5f, 0});  // one cell past the right edge
  EXPECT_FALSE(item->inGrid);
  EXPECT_TRUE(run->popUps.empty());
}

// The dropped item comes from the floor, so the place it left is off the bag and the covered item
// must try the rest of the series.
TEST_F(ItemPlacementTest, APushedItemTriesItsPlacesInOrder) {
  struct Case {
    std::vector<Vector2> blocked;
    bool lands;
    Vector2 landing;
  };
  // Seen from the covered cell (2, 1): two to the left, one down, one up, one to the left, one to
  // the right.
  const std::vector<Vector2> series{{0, 1}, {2, 0}, {2, 2}, {1, 1}, {3, 1}};
  std::vector<Case> cases;
  // Case n fills the first n places and expects the next one. With (0, 1) and (2, 0) taken the
  // item lands on (2, 2); with five taken no place is left and it leaves the grid.
  for (size_t n = 0; n <= series.size(); ++n) {
    cases.push_back({{series.begin(), series.begin() + long(n)}, n < series.size(), n < series.size() ? series[n] : Vector2{}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blocked.size() << " places taken");
    std::vector<ItemMovement*> made;
    for (Vector2 b : c.blocked) made.push_back(MakeItem("Stone", b));
    ItemMovement* dropped = MakeItem("Sword", {-3, 1}, 1, 1, false);
    ItemMovement* covered = MakeItem("Shield", {2, 1});
    made.push_back(dropped);
    made.push_back(covered);
    engine.RunFrames(1);
    DragAndDrop({-3, 1}, {2, 1});
    EXPECT_TRUE(dropped->inGrid);
    EXPECT_EQ(covered->inGrid, c.lands);
    if (c.lands) {
      EXPECT_EQ(At(covered), c.landing);
    }
    for (ItemMovement* m : made) {
      // The next case uses the same cells, so the items leave the grid before they are destroyed.
      m->RemoveFromGrid();
      engine::DestroyImmediate(&m->gameObject());
    }
    run->popUps.clear();
    engine.RunFrames(1);
  }
}

TEST_F(ItemPlacementTest, SimpleMoveFiresRemoveAddAndMoveFinishInThatOrder) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  engine.RunSeconds(1);
  // Movement effects shift items while the effect queue runs, so every trigger waits in it.
  flow->isCheckingEffects = true;
  // Drops what adding the item to the bag may have left in the queue, so the list below holds the
  // triggers of the move alone.
  flow->queuedConsiderations.clear();
  item->SimpleMove({1, 0});
  EXPECT_EQ(QueuedFor(item), (std::vector<Trigger>{Trigger::onRemove, Trigger::onAdd, Trigger::onMoveFinish}));
  EXPECT_EQ(At(item), (Vector2{2, 1}));
  EXPECT_TRUE(item->inGrid);
}

TEST_F(ItemPlacementTest, EveryAddAndRemoveRequeuesTheConstantEffectsAtTheFront) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  engine.RunSeconds(1);
  flow->isCheckingEffects = true;
  flow->queuedConsiderations.clear();
  item->RemoveFromGrid();
  item->AddToGrid(false);
  const auto& queue = flow->queuedConsiderations;
  auto first = [&](Trigger t) {
    return std::find_if(queue.begin(), queue.end(), [t](const auto& q) { return q.trigger == t; }) - queue.begin();
  };
  EXPECT_EQ(std::count_if(queue.begin(), queue.end(), [](const auto& q) { return q.trigger == Trigger::constant; }), 1)
      << "queued ones of the same kinds are dropped";
  EXPECT_LT(first(Trigger::constant), first(Trigger::onRemove)) << "ahead of everything queued";
}

TEST_F(ItemPlacementTest, AHeavyItemFallsTwoCellsInOneMoveAndThudsWhenItsGlideLands) {
  ItemMovement* heavy = MakeItem("Anvil", {2, 2});
  Give(heavy, ItemStatus::heavy);
  engine.RunFrames(1);
  bool didMove = false;
  // One call covers both cells from y 2 to y 0 and still returns 1, so the result does not give
  // the distance.
  EXPECT_EQ(heavy->MoveItem({0, -1}, 0, heavy->transform().position(), didMove, false), 1);
  EXPECT_TRUE(didMove);
  EXPECT_EQ(At(heavy), (Vector2{2, 0}));
  EXPECT_TRUE(squares[2][0]->containsItem);
  EXPECT_FALSE(squares[2][2]->containsItem);
  // The squares are already up to date while the thud is still missing. It waits for the glide,
  // which takes 2/12 s, about 0.17 s, for the two cells; the extra 0.05 s is a margin.
  EXPECT_EQ(sound->Effects("thud"), 0);
  engine.RunSeconds(2.0f / 12 + 0.05f);
  EXPECT_EQ(sound->Effects("thud"), 1);
}

TEST_F(ItemPlacementTest, AHeavyItemOverALockedOneStays) {
  ItemMovement* heavy = MakeItem("Anvil", {2, 1});
  Give(heavy, ItemStatus::heavy);
  ItemMovement* locked = MakeItem("Chain", {2, 0});
  Give(locked, ItemStatus::locked);
  engine.RunFrames(1);
  // Starts true, so the check below passes only if the call writes false into it.
  bool didMove = true;
  EXPECT_EQ(heavy->MoveItem({0, -1}, 0, heavy->transform().position(), didMove, false), 0);
  EXPECT_FALSE(didMove);
  EXPECT_EQ(At(heavy), (Vector2{2, 1}));
}

TEST_F(ItemPlacementTest, AnUnaffordableShopItemSaysSoAndStaysOutOfTheBag) {
  engine::GameObject::Create("Merchant")->AddComponent<Store>();
  ItemMovement* wares = MakeItem("Lamp", {-3, 1}, 1, 1, false);
  wares->myItem->isForSale = true;
  wares->myItem->cost = 10;
  run->goldAmount = 3;
  engine.RunFrames(1);
  DragAndDrop({-3, 1}, {2, 2});
  EXPECT_TRUE(PoppedUp("gm35a"));
  EXPECT_FALSE(wares->inGrid);
  EXPECT_EQ(run->goldAmount, 3);
}

// Sets up a battle in the player's turn with the inventory phase locked, in which items may still
// be dropped on cells listed for reorganization.
class CombatDropTest : public ItemPlacementTest {
 protected:
  CombatDropTest() {
    engine.RunFrames(1);  // the flow manager starts out of battle
    flow->battlePhase = GameFlowManager::BattlePhase::playerTurn;
    run->isInBattle = true;
    run->inventoryPhase = GameManager::InventoryPhase::locked;
    GameManager::AreasForSpecialReorganization all;
    all.gridParent = &bag->transform();
    // Lists the cells from (0, 0) up to kWidth and kHeight, so the area does not stop the drops in
    // these tests. The entry is filled before it is added, because push_back stores a copy.
    for (int x = 0; x < kWidth; ++x) {
      for (int y = 0; y < kHeight; ++y) all.localPositions.push_back({float(x), float(y)});
    }
    run->areasForSpecialReorganizations.push_back(all);
    run->gameObject().AddComponent<Zodo>();  // carvings exist only beside a deck
    engine::GameObject* hero = engine::GameObject::Create("Player");
    Player* player = hero->AddComponent<Player>();
    Status* stats = engine::GameObject::Create("Player Status", &hero->transform())->AddComponent<Status>();
    stats->parent = hero;
    stats->health = stats->maxHealth = 10;
    player->stats = stats;
    player->AP = 3;
    run->player = player;
    // Someone to fight, so the battle does not end on its own.
    engine::GameObject* rat = engine::GameObject::Create("Rat", &hero->transform());
    Status* ratStats = engine::GameObject::Create("Rat Status", &rat->transform())->AddComponent<Status>();
    ratStats->parent = rat;
    ratStats->health = ratStats->maxHealth = 10;
    rat->AddComponent<Enemy>()->stats = ratStats;
  }

  static std::shared_ptr<Item2::Cost> Energy(int amount) {
    auto cost = std::make_shared<Item2::Cost>();
    cost->type = Item2::Cost::Type::energy;
    cost->baseValue = cost->currentValue = amount;
    return cost;
  }

  // The carving starts outside the grid with the bag noted as its last grid. It costs one energy
  // against the player's 3 AP, so the cost does not stop the play.
  ItemMovement* MakeCarving(Vector2 at) {
    ItemMovement* carving = MakeItem("Carving", at, 1, 1, false);
    carving->myItem->itemType = {Item2::ItemType::Carving};
    carving->gameObject().AddComponent<Carving>()->summoningCosts = {Energy(1)};
    carving->myItem->lastParentInventoryGrid = &bag->transform();
    return carving;
  }
};

TEST_F(CombatDropTest, ACarvingDroppedOnFreeSquaresIsPlayedWithItsThreeSummonTriggers) {
  ItemMovement* carving = MakeCarving({-3, 1});
  engine.RunFrames(1);
  Press({-3, 1});
  Carry({2, 1}, 30);
  // Let go directly, so that the loop below runs the frames one by one and looks at the queue
  // after each.
  input.ReleasePointer();
  // The three are queued together; the running sequence takes them from the front later.
  std::vector<Trigger> summons;
  // Stops at the first frame in which the queue holds three of these triggers, or after 20 frames,
  // when the comparison below fails.
  for (int frame = 0; frame < 20 && summons.size() < 3; ++frame) {
    engine.RunFrames(1);
    // An entry may stay queued over several frames and would be counted again without the clear.
    summons.clear();
    for (Trigger t : QueuedFor(carving)) {
      if (t == Trigger::onSummonCarvingEarly || t == Trigger::onSummonCarving || t == Trigger::onSummonCarvingLate) {
        summons.push_back(t);
      }
    }
  }
  EXPECT_TRUE(carving->inGrid);
  EXPECT_TRUE(carving->isPlayedCard);
  EXPECT_EQ(summons, (std::vector<Trigger>{Trigger::onSummonCarvingEarly, Trigger::onSummonCarving,
                                           Trigger::onSummonCarvingLate}));
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked) << "the drop is over";
}

TEST_F(CombatDropTest, ACarvingPickedUpInTheOpenPhaseOfABattleIsRefused) {
  run->inventoryPhase = GameManager::InventoryPhase::open;
  ItemMovement* carving = MakeCarving({-3, 1});
  engine.RunFrames(1);
  // The refusal comes at the press, before a drag begins. With the phase locked, as in the test
  // above, a carving can be picked up.
  Press({-3, 1});
  EXPECT_TRUE(PoppedUp("gm43"));
  EXPECT_FALSE(carving->isDragging);
}

TEST_F(CombatDropTest, AtLowFrameRatesTheCombatDropStillUsesTheItemOnce) {
  ItemMovement* item = MakeItem("Boomerang", {1, 1});
  Give(item, ItemStatus::canBeMovedInCombat);
  item->myItem->costs = {Energy(1)};
  engine.RunFrames(1);
  Press({1, 1});
  ASSERT_TRUE(item->isDragging);
  Carry({3, 2}, 60);  // the pick-up's own triggers resolve meanwhile
  // Frames longer than the drop flag's 0.15 s: it clears itself while the combat drop waits.
  static_cast<engine::HeadlessBackend&>(engine.backend()).SetFrameStep(0.25);
  // The step is set before the release, so the drop itself runs in frames of 0.25 s; the twelve
  // that follow cover 3 s.
  Release();
  engine.RunFrames(12);
  EXPECT_EQ(sound->Effects("carvingPlay"), 1) << "played once";
  EXPECT_TRUE(item->inGrid);
  EXPECT_EQ(At(item), (Vector2{3, 2}));
}

// The forge is the run's current event and takes any item type, so a refusal comes from the
// requirement a test sets on the button. With destroySelectedItem set, an accepted item is used
// up.
class EventOfferTest : public ItemPlacementTest {
 protected:
  EventOfferTest() {
    engine.RunFrames(1);  // the run director starts, opening the backpack, before the choice begins
    button = engine::GameObject::Create("Forge")->AddComponent<EventButton>();
    button->requiredItemType = {Item2::ItemType::Any};
    run->eventButton = button;
    run->destroySelectedItem = true;
    run->inventoryPhase = GameManager::InventoryPhase::choose;
  }

  /// The item menu has the item selected; pressing it offers it.
  void Offer(ItemMovement* item) {
    menu->selectedItem = item->myItem;
    Press(At(item));
    Release();
  }

  EventButton* button = nullptr;
};

TEST_F(EventOfferTest, AnItemRefusedByTheForgeIsNeitherConsumedNorCharged) {
  struct Case {
    EventButton::Requirements requirement;
    Item2::ItemType type;
    int forges;
    bool accepted;
    // Null means that the message is not checked for this case.
    const char* key;
  };
  const Case cases[] = {
      {EventButton::Requirements::itemSelectNonForged, Item2::ItemType::Weapon, 0, false, "gm48"},
      {EventButton::Requirements::itemSelectNonForged, Item2::ItemType::Weapon, 1, true, nullptr},
      {EventButton::Requirements::carvingSelectNonForged, Item2::ItemType::Weapon, 1, false, nullptr},
      {EventButton::Requirements::carvingSelectNonForged, Item2::ItemType::Carving, 1, true, nullptr},
  };
  // Refused items are not consumed, so each case takes the next column of row 2.
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "requirement " << int(c.requirement) << ", forges " << c.forges);
    run->inventoryPhase = GameManager::InventoryPhase::choose;
    button->requirement = c.requirement;
    // The cases share the button and the run, so the answer of the case before must not remain.
    button->sacrificeAccepted = false;
    button->sacrificedItem = {};
    run->popUps.clear();
    ItemMovement* item = MakeItem("Blade", {x++, 2});
    item->myItem->itemType = {c.type};
    Give(item, ItemStatus::canBeForged, c.forges);
    engine.RunFrames(1);
    Offer(item);
    EXPECT_EQ(button->sacrificeAccepted, c.accepted);
    EXPECT_EQ(item->myItem->destroyed, c.accepted) << "only an accepted item is consumed";
    // An accepted offer takes one forge, from 1 to 0; a refused one leaves the count as it was.
    EXPECT_EQ(item->myItem->GetStatusEffectValue(ItemStatus::canBeForged), c.accepted ? c.forges - 1 : c.forges);
    if (c.key) {
      EXPECT_TRUE(PoppedUp(c.key));
    }
  }
}

}  // namespace
}  // namespace backpack_test
