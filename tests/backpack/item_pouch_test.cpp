// Pouches: opening and closing, the battle phases that refuse them, hover timing through the
// cursor, a held item resting over a pouch, members and the save and load hooks.
#include "backpack/item_pouch.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item.h"
#include "run/run_type_manager.h"
#include "backpack_scene.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "run/item_pouch_master.h"

namespace backpack_test {
namespace {

// Opens pouches by call, by hovering and by dragging, then checks where their contents hang, which
// items they hold and which drops they refuse. The constructor builds the Inventory, the items'
// parent and one contents template; MakePouch turns a backpack item into a pouch that uses this
// template. An open pouch has its squares below the bag, where the tests drop items. Opening runs
// an animation over several frames, so OpenAndSettle lets time pass before the squares are used.
class ItemPouchTest : public BackpackScene {
 protected:
  ItemPouchTest() {
    inventory = engine::GameObject::Create("Inventory");
    // The object is known both through run->inventoryTransform and by this tag, so a test that
    // wants it missing has to undo both.
    inventory->tag = "Inventory";
    run->inventoryTransform = &inventory->transform();
    itemsParent = engine::GameObject::Create("Items", &inventory->transform());
    itemsParent->tag = "ItemParent";

    // A window two cells wide over two pouch squares; it opens with its centre at (5, -2) and
    // its squares at (5, -2) and (6, -2).
    contents = engine::Templates::Create("Pouch contents");
    contents->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(128, 64));
    auto* window = contents->AddComponent<ItemPouchMaster>();
    for (float x : {0.0f, 1.0f}) {
      engine::GameObject* go = engine::GameObject::Create("pouch square", &contents->transform());
      go->tag = "GridSquare";
      go->transform().SetLocalPosition({x, 0, 0});
      go->AddComponent<engine::BoxCollider2D>();
      go->AddComponent<GridObject>()->type = GridObject::Type::grid;
      window->gridSquares.emplace_back(go->AddComponent<GridSquare>());
    }
  }

  ItemPouch* MakePouch(const std::string& name, Vector2 at) {
    ItemMovement* m = MakeItem(name, at);
    auto* pouch = m->gameObject().AddComponent<ItemPouch>();
    pouch->pouchPrefabs = {contents};
    engine.RunFrames(1);
    return pouch;
  }

  /// Opens the pouch and lets its open animation finish.
  void OpenAndSettle(ItemPouch* pouch) {
    pouch->OpenPouch();
    // Longer than the opening animation, which has to end before the window enables its squares.
    engine.RunSeconds(0.3f);
  }

  void PointAt(Vector2 world, float seconds) {
    input.MovePointer(Screen(world));
    engine.RunSeconds(seconds);
  }

  static constexpr Vector2 kInsideWindow{5, -2};
  // Away from the window at y -2 and from a pouch at (1, 1), so the cursor counts as having left.
  static constexpr Vector2 kOutside{0, 3.4f};

  engine::GameObject* inventory = nullptr;
  engine::GameObject* itemsParent = nullptr;
  engine::GameObject* contents = nullptr;
};

TEST_F(ItemPouchTest, OpeningShowsTheContentsBesideTheBackpackAndClosingHidesThemUnderThePouch) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  OpenAndSettle(pouch);
  ASSERT_TRUE(pouch->open);
  ASSERT_TRUE(pouch->pouchContents);
  // The contents change their parent with the state, so they are found under the pouch while it is
  // closed and under the Inventory while it is open.
  EXPECT_EQ(pouch->pouchContents->transform().parent(), &inventory->transform());
  EXPECT_EQ(pouch->pouchContents->transform().localPosition(), (Vector3{5, -2, -3.1f}));
  for (GridSquare* square : pouch->pouchContents->GetComponentsInChildren<GridSquare>()) {
    EXPECT_TRUE(square->isPouch);
    EXPECT_EQ(square->itemPouch.get(), pouch);
    EXPECT_TRUE(square->enabled()) << "the window enables its squares once the animation ends";
  }
  EXPECT_EQ(pouch->pouchContents->GetComponent<ItemPouchMaster>()->itemPouch.get(), pouch);

  pouch->ClosePouch();
  EXPECT_FALSE(pouch->open);
  EXPECT_FALSE(pouch->pouchContents->activeSelf());
  EXPECT_EQ(pouch->pouchContents->transform().parent(), &pouch->transform());
}

TEST_F(ItemPouchTest, AskingToOpenOutsideThePlayersTurnClosesEveryPouchAndOpensNone) {
  ItemPouch* first = MakePouch("Pouch", {1, 1});
  ItemPouch* second = MakePouch("Bag", {3, 1});
  using Phase = GameFlowManager::BattlePhase;
  for (Phase phase : {Phase::enemyTurn, Phase::petTurn, Phase::playerAction}) {
    // Back out of battle at the start of each round, since the round before left the first pouch
    // closed and it has to open again.
    flow->battlePhase = Phase::outOfBattle;
    OpenAndSettle(first);
    ASSERT_TRUE(first->open);
    flow->battlePhase = phase;
    // The refused call still has an effect: it closes the first pouch, although it was made on the
    // second.
    second->OpenPouch();
    EXPECT_FALSE(first->open) << int(phase);
    EXPECT_FALSE(second->open) << int(phase);
  }
  flow->battlePhase = Phase::playerTurn;
  second->OpenPouch();
  EXPECT_TRUE(second->open) << "the player's own turn allows it";
}

TEST_F(ItemPouchTest, AHoverOpenedPouchClosesAFifthOfASecondAfterTheCursorLeavesOnceItHadBeenInsideLongEnough) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  OpenAndSettle(pouch);
  PointAt(kInsideWindow, 0.1f);
  ASSERT_TRUE(pouch->isHoveringOver);
  // 0.5 s away is well over the closing time of 0.2 s, so it is the short visit that keeps the
  // pouch open.
  PointAt(kOutside, 0.5f);
  EXPECT_TRUE(pouch->open) << "a glance of 0.1 s does not count as a visit";

  PointAt(kInsideWindow, 0.3f);
  EXPECT_TRUE(pouch->wasEverHoveredOver);
  PointAt(kOutside, 0.15f);
  EXPECT_TRUE(pouch->open) << "not yet 0.2 s away";
  // 0.15 s and 0.1 s make 0.25 s outside, past the limit of 0.2 s.
  engine.RunSeconds(0.1f);
  EXPECT_FALSE(pouch->open);
}

TEST_F(ItemPouchTest, APressOpenedPouchStaysOpenWhenTheCursorLeaves) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  pouch->Toggle(false);
  // Marks the open pouch as opened by a press. After a visit of 0.3 s it then stays open through 1
  // s outside, where the hover-opened one in the test above closes after 0.2 s.
  pouch->OpenedViaClick();
  engine.RunSeconds(0.3f);
  PointAt(kInsideWindow, 0.3f);
  PointAt(kOutside, 1);
  EXPECT_TRUE(pouch->open);
}

TEST_F(ItemPouchTest, AHeldItemRestingOverAPouchForThreeTenthsOfASecondOpensIt) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  MakeItem("Sword", {4, 3});
  Press({4, 3});
  Carry({1, 1});
  // 0.2 s falls short of the 0.3 s needed; the next 0.15 s bring it to 0.35 s.
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(pouch->open);
  engine.RunSeconds(0.15f);
  EXPECT_TRUE(pouch->open);
  Release();
}

TEST_F(ItemPouchTest, NoPouchOpensUnderAHeldItemDuringACombatMove) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  MakeItem("Sword", {4, 3});
  Press({4, 3});
  // Changed after the press, so the sword is already in hand when the phase forbids the opening.
  // The 0.5 s below would otherwise be enough.
  run->inventoryPhase = GameManager::InventoryPhase::inCombatMove;
  Carry({1, 1});
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(pouch->open);
}

TEST_F(ItemPouchTest, ClosingDuringTheOpenAnimationLeavesThePouchOpenSoASecondPouchOpensBeside) {
  ItemPouch* first = MakePouch("Pouch", {1, 1});
  ItemPouch* second = MakePouch("Bag", {3, 1});
  first->OpenPouch();
  // No frame has run since the opening, so the animation is still going and this toggle changes
  // nothing.
  first->Toggle(false);
  EXPECT_TRUE(first->open);
  EXPECT_TRUE(ItemPouch::AnyPouchOpenAnimationsRunning());
  second->OpenPouch();
  EXPECT_TRUE(first->open);
  EXPECT_TRUE(second->open);
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(ItemPouch::AnyPouchOpenAnimationsRunning());
}

TEST_F(ItemPouchTest, OpeningWhileTheMapShowsBringsTheBackpackBackAndLeavesThePouchClosed) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  run->viewingTop = GameManager::ViewingTop::map;
  pouch->OpenPouch();
  EXPECT_FALSE(pouch->open);
  EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::inventory);
}

TEST_F(ItemPouchTest, WithoutAnInventoryTheOpeningIsRefusedWithALogLine) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  // The reference and the tag both go, so neither leads to the object, which still exists.
  run->inventoryTransform = {};
  inventory->tag = "Untagged";
  engine::LogCapture log;
  pouch->OpenPouch();
  EXPECT_FALSE(pouch->open);
  EXPECT_TRUE(log.Contains("ItemPouch could not resolve the active Inventory transform."));
}

TEST_F(ItemPouchTest, MembersAreListedOnceAndRemovingAnItemNoPouchHoldsSaysSo) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  ItemMovement* gem = MakeItem("Gem", {4, 3}, 1, 1, false);
  pouch->AddItem(gem->gameObject());
  pouch->AddItem(gem->gameObject());
  EXPECT_EQ(pouch->itemsInside.size(), 1u);
  EXPECT_EQ(ItemPouch::FindPouchForItem(&gem->gameObject()), pouch);

  // Starts true, so that false can come just from the call; the second removal has to turn it back
  // to true.
  bool wasIn = true;
  ItemMovement* loose = MakeItem("Coin", {4, 2}, 1, 1, false);
  ItemPouch::RemoveItemFromPouches(&loose->gameObject(), wasIn);
  EXPECT_FALSE(wasIn);
  ItemPouch::RemoveItemFromPouches(&gem->gameObject(), wasIn);
  EXPECT_TRUE(wasIn);
  EXPECT_TRUE(pouch->itemsInside.empty());
}

TEST_F(ItemPouchTest, DroppingAnItemOnAnOpenPouchsSquaresMakesItAMemberThatHidesWithThePouch) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  ItemMovement* gem = MakeItem("Gem", {3, 3});
  OpenAndSettle(pouch);
  // This local hides the scene's own table of squares for the rest of the test; these two belong
  // to the open window.
  const auto squares = pouch->pouchContents->GetComponentsInChildren<GridSquare>();
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_EQ(Vector2(squares[1]->transform().position()), (Vector2{6, -2})) << "each square snapped onto its own cell";
  DragAndDrop({3, 3}, {5, -2});
  ASSERT_EQ(pouch->itemsInside.size(), 1u);
  EXPECT_EQ(pouch->itemsInside[0].get(), &gem->gameObject());
  EXPECT_TRUE(gem->inPouch);
  pouch->ClosePouch();
  EXPECT_FALSE(gem->gameObject().activeSelf());
  OpenAndSettle(pouch);
  EXPECT_TRUE(gem->gameObject().activeSelf());
  EXPECT_EQ(At(gem), (Vector2{5, -2})) << "members keep their place on the pouch grid";
}

TEST_F(ItemPouchTest, APouchRefusesWhatItCannotHoldWithItsReason) {
  struct Case {
    const char* what;
    Item2::ItemType type;
    bool petPouch;
    Item2::ItemTypes allowedTypes;
    bool mustKeep;
    const char* refusal;  // none: accepted
  };
  const Case cases[] = {
      {"a potion into a potion pouch", Item2::ItemType::Potion, false, {Item2::ItemType::Potion}, false, nullptr},
      {"a weapon into a potion pouch", Item2::ItemType::Weapon, false, {Item2::ItemType::Potion}, false, "gm34"},
      {"an item the run must keep", Item2::ItemType::Potion, false, {}, true, "gm34"},
      {"a treat into a pet's pouch", Item2::ItemType::Treat, true, {}, false, nullptr},
      {"a weapon into a pet's pouch", Item2::ItemType::Weapon, true, {}, false, "gmPetBags"},
  };
  // One manager serves all the cases. Its list is emptied each time, so that the mustKeep entry
  // does not reach the later ones.
  auto* runTypes = engine::GameObject::Create("RunTypeManager")->AddComponent<RunTypeManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemPouch* pouch = MakePouch("Pouch", {1, 1});
    pouch->allowedTypes = c.allowedTypes;
    // A petItem on the pouch brings in the rule for pets: the treat goes in, and the weapon is
    // refused with gmPetBags and not gm34.
    if (c.petPouch) pouch->petItem = pouch->gameObject().AddComponent<PetItem2>();
    ItemMovement* item = MakeItem("Thing", {3, 3});
    item->myItem->itemType = {c.type};
    runTypes->runProperties.clear();
    if (c.mustKeep) {
      auto keep = std::make_shared<RunType::RunProperty>();
      keep->type = RunType::RunProperty::Type::mustKeep;
      keep->assignedGameObject.emplace_back(&item->gameObject());
      runTypes->runProperties.push_back(keep);
    }
    OpenAndSettle(pouch);
    run->popUps.clear();
    DragAndDrop({3, 3}, {5, -2});
    if (c.refusal) {
      EXPECT_EQ(run->popUps, std::vector<std::string>{c.refusal});
      EXPECT_TRUE(pouch->itemsInside.empty());
      EXPECT_FALSE(item->inGrid);
    } else {
      EXPECT_TRUE(run->popUps.empty());
      EXPECT_TRUE(item->inPouch);
    }
    // The next case uses the same cells, so both objects are destroyed at once.
    engine::DestroyImmediate(&pouch->gameObject());
    engine::DestroyImmediate(&item->gameObject());
    engine.RunFrames(1);
  }
}

TEST_F(ItemPouchTest, OverAnOpenPouchTheBackpackItemsUnderItsWindowDoNotTurnTheHeldItemRed) {
  ItemPouch* pouch = MakePouch("Pouch", {0, 0});
  OpenAndSettle(pouch);
  // A backpack item whose cell the window covers: in the grid, but no member of the pouch.
  ItemMovement* under = MakeItem("Under the window", {5, -2}, 1, 1, false);
  // The cell is not part of the bag, so the item is put into the grid by hand: the grid object
  // first, because the next line uses it, then the snap, then the flag.
  under->GetGridObject();
  under->gridObject->SnapToGrid();
  under->inGrid = true;
  ItemMovement* held = MakeItem("Gem", {3, 3});
  Press({3, 3});
  Carry({5, -2});
  ASSERT_TRUE(held->isDragging);
  EXPECT_EQ(At(held), (Vector2{5, -2}));
  const engine::Color verdict = held->spriteRenderer->color;
  // Alpha is set to 1 for the comparison, so a partly transparent held item does not fail it.
  EXPECT_EQ(engine::Color(verdict.r, verdict.g, verdict.b, 1), engine::Color::white()) << "not red: it fits";
  Release();
  EXPECT_TRUE(held->inPouch);
}

TEST_F(ItemPouchTest, ASpecialItemThatRefusesThePlaceIsSentBackWithoutAWord) {
  // A local component that refuses whatever place it is asked about. The cell (1, 1) is free, so
  // the refusal alone stops the drop.
  struct Refusing : engine::Cloneable<Refusing, SpecialItem> {
    bool ConsiderPlacement(Vector2) override { return false; }
  };
  ItemMovement* item = MakeItem("Fussy", {3, 3});
  item->gameObject().AddComponent<Refusing>();
  run->popUps.clear();
  DragAndDrop({3, 3}, {1, 1});
  EXPECT_FALSE(item->inGrid);
  EXPECT_TRUE(run->popUps.empty());
}

TEST_F(ItemPouchTest, DeletingTheUnownedItemsOfPouchesCountsEveryOneEvenSideBySide) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  for (const char* name : {"Offered", "Also offered"}) {
    ItemMovement* offered = MakeItem(name, {4, 3}, 1, 1, false);
    // This flag marks the item as not owned. The two stand side by side in the list, so a removal
    // that skipped the next entry would leave the second one and report 1 in place of 2.
    offered->returnsToOutOfInventoryPosition = true;
    pouch->AddItem(offered->gameObject());
  }
  ItemMovement* owned = MakeItem("Owned", {4, 2}, 1, 1, false);
  pouch->AddItem(owned->gameObject());
  int removed = 0;
  ItemPouch::DeleteAllitemsRoll(removed);
  EXPECT_EQ(removed, 2);
  ASSERT_EQ(pouch->itemsInside.size(), 1u);
  EXPECT_EQ(pouch->itemsInside[0].get(), &owned->gameObject());
  EXPECT_FALSE(owned->gameObject().activeSelf()) << "members are hidden again afterwards";
}

TEST_F(ItemPouchTest, TheSaveBracketsParentMembersUnderTheirPouchAndBackAndRepairDriftedLists) {
  ItemPouch* pouch = MakePouch("Pouch", {1, 1});
  ItemMovement* gem = MakeItem("Gem", {4, 3}, 1, 1, false);
  gem->transform().SetParent(&itemsParent->transform());
  pouch->AddItem(gem->gameObject());
  // AddItem is called here without a drop, so the flag is set by hand; the repair further down
  // relies on it.
  gem->inPouch = true;

  ItemPouch::SetAllItemsToPouchParent();
  EXPECT_EQ(gem->transform().parent(), &pouch->transform());
  ItemPouch::SetAllItemsToItemsParent();
  EXPECT_EQ(gem->transform().parent(), &itemsParent->transform());

  // The list lost its member; the item still says it is in the pouch and hangs on its grid.
  pouch->itemsInside.clear();
  gem->transform().SetParent(&pouch->transform());
  engine::LogCapture log;
  // The list is empty, so the gem has to be found through its own flag and parent.
  ItemPouch::SyncAllItemsInsideList();
  ASSERT_EQ(pouch->itemsInside.size(), 1u);
  // The two log lines say: before the repair 0, after it 1; and one pouch item synchronised in
  // total.
  EXPECT_TRUE(log.Contains("修复前: 0, 修复后: 1"));
  EXPECT_TRUE(log.Contains("总共同步了 1 个ItemPouch物品"));

  // Opened first, so that the restore has something to close and to hide.
  OpenAndSettle(pouch);
  ItemPouch::RestoreAllAfterLoad();
  EXPECT_FALSE(pouch->open);
  EXPECT_FALSE(pouch->pouchContents->activeSelf());
  EXPECT_FALSE(gem->gameObject().activeSelf());
}

}  // namespace
}  // namespace backpack_test
