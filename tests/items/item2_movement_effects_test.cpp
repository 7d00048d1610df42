// Movement effects through the effect queue: pushes that glide or collide, pushes until a hit,
// local and random pushes, and turns.
#include <algorithm>

#include "effects_fixture.h"
#include "support/trigger_journal.h"

namespace {

/// The bag's square of cell (x, y).
GridSquare* SquareAt(int x, int y) {
  // Squares are found by their centres, half a cell beyond the cell's corner: cell (2, 0) lies at
  // (2.5, 0.5). A cell outside the bag gives null, which the tests do not check, so they must ask
  // for cells that exist.
  for (GridSquare* square : GridSquare::allGrids) {
    if (engine::Vector2(square->transform().position()) == engine::Vector2{x + 0.5f, y + 0.5f}) return square;
  }
  return nullptr;
}


// Runs movement effects through the real effect queue and compares the journal of triggers with
// the expected order. Every test makes its own bag, as its size decides where a push is blocked.
class MovementEffectsTest : public EffectsTest {
 protected:
  using Movement = Item2::MovementEffect;

  /// An item of the bag, added to the grid, whose journal answers the move triggers.
  Item2* Piece(const char* name, int x, int y) {
    Item2* item = Put(name, x, y);
    // The item has to be on the grid before a push can find it or be blocked by it.
    item->itemMovement->AddToGrid(false);
    RecordTriggers(item->gameObject(), journal,
                   {Kind::onMoveCollide, Kind::onMoveFinish, Kind::onMovePast, Kind::onMoveSuccess, Kind::onUse,
                    Kind::onRotate, Kind::onAdd, Kind::onRemove});
    return item;
  }

  // Builds a push that answers onUse. By default it moves the closest item to the right of the
  // origin; tests that move the origin itself pass Area::self. The amount is in cells.
  static std::shared_ptr<Movement> Push(engine::Vector2 amount, std::vector<Area> areas = {Area::right},
                                        Item2::AreaDistance distance = Item2::AreaDistance::closest) {
    auto movement = std::make_shared<Movement>();
    movement->trigger = MakeTrigger(Kind::onUse);
    movement->itemsToMove = std::move(areas);
    movement->areaDistance = distance;
    movement->movementAmount = amount;
    return movement;
  }

  /// Uses the item: its movement effects answer onUse through the queue.
  void Use(Item2& item) {
    // A failed ASSERT leaves only this helper and not the calling test, so later expectations
    // still run and may fail as well.
    ASSERT_TRUE(engine.RunUntil([&] { return !flow->isCheckingEffects; }));  // the adds settle first
    journal.clear();
    flow->ConsiderAllEffectsPublic(Kind::onUse, &item, {}, true, false);
    ASSERT_TRUE(engine.RunUntil([&] { return !flow->isCheckingEffects; }));
  }

  // Builds the text of a journal line, the item's name and the trigger's number, such as "Pusher:"
  // followed by the value of the kind.
  static std::string Entry(const char* item, Kind kind) { return std::string(item) + ":" + std::to_string(static_cast<int>(kind)); }
  static engine::Vector2 At(const Item2& item) { return item.transform().position(); }

  std::vector<std::string> journal;
};

TEST_F(MovementEffectsTest, ABlockedPushCollidesForTheOriginThenFinishesTheItemWhereItStood) {
  MakeBag(3, 1);
  Item2* pusher = Piece("Pusher", 0, 0);
  Item2* pushed = Piece("Pushed", 1, 0);
  // The wall fills the last cell, so the pushed item has nowhere to go.
  Piece("Wall", 2, 0);
  pusher->movementEffects.push_back(Push({1, 0}));
  Use(*pusher);
  // The collision is reported on the origin, the finish on the pushed item. That item is added to
  // the grid again without an onRemove before it.
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Pusher", Kind::onUse), Entry("Pusher", Kind::onMoveCollide),
                                               Entry("Pushed", Kind::onMoveFinish), Entry("Pushed", Kind::onAdd)}));
  EXPECT_EQ(At(*pushed), (engine::Vector2{1.5f, 0.5f}));
  EXPECT_TRUE(pushed->itemMovement->inGrid);
}

TEST_F(MovementEffectsTest, AFreePushGlidesAndFinishesOnTheNewCells) {
  MakeBag(3, 1);
  Item2* pusher = Piece("Pusher", 0, 0);
  Item2* pushed = Piece("Pushed", 1, 0);
  pusher->movementEffects.push_back(Push({1, 0}));
  Use(*pusher);
  // A glide takes the item off the grid first and adds it back last, so onRemove and onAdd enclose
  // the move triggers.
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Pusher", Kind::onUse), Entry("Pushed", Kind::onRemove),
                                               Entry("Pushed", Kind::onMovePast), Entry("Pushed", Kind::onMoveSuccess),
                                               Entry("Pushed", Kind::onMoveFinish), Entry("Pushed", Kind::onAdd)}));
  EXPECT_EQ(At(*pushed), (engine::Vector2{2.5f, 0.5f}));
  // Grid positions are whole cells, so x is 2 here where the transform's centre is at 2.5.
  EXPECT_EQ(pushed->gridObject->gridPositions, (std::vector<engine::Vector2Int>{{2, 0}}));
  EXPECT_TRUE(SquareAt(2, 0)->containsItem);
  // The square left behind must be freed too, or later moves would find it blocked.
  EXPECT_FALSE(SquareAt(1, 0)->containsItem);
}

TEST_F(MovementEffectsTest, UntilHitTheOriginActsAgainAfterEachGlideUntilTheItemHitsTheEdge) {
  MakeBag(4, 1);
  Item2* pusher = Piece("Pusher", 0, 0);
  Item2* pushed = Piece("Pushed", 1, 0);
  auto push = Push({1, 0});
  push->movementLength = Movement::MovementLength::untilHit;
  pusher->movementEffects.push_back(push);
  Use(*pusher);
  // The item glides from 1.5 to 2.5 to 3.5, and each glide makes the pusher act again. The third
  // use meets the edge, which gives 2 successes, 3 uses and 1 finish. The pusher still finds the
  // item across the growing gap.
  EXPECT_EQ(At(*pushed), (engine::Vector2{3.5f, 0.5f}));
  const auto count = [&](const char* item, Kind kind) { return std::count(journal.begin(), journal.end(), Entry(item, kind)); };
  EXPECT_EQ(count("Pushed", Kind::onMoveSuccess), 2);
  EXPECT_EQ(count("Pusher", Kind::onUse), 3) << "the first use and one after each glide";
  EXPECT_EQ(count("Pushed", Kind::onMoveFinish), 1) << "only the blocked move finishes";
  EXPECT_EQ(journal.back(), Entry("Pushed", Kind::onAdd));
  // The journal ends with the collision, the finish and the add, so the collision is third from
  // the end.
  EXPECT_EQ(journal[journal.size() - 3], Entry("Pusher", Kind::onMoveCollide));
}

TEST_F(MovementEffectsTest, ALocalPushTurnsWithTheOrigin) {
  MakeBag(3, 3);
  Item2* pusher = Piece("Pusher", 1, 1);
  // Turned by 90 degrees, the local push of (1, 0) points up as (0, 1) and takes the item from
  // (1.5, 1.5) to (1.5, 2.5). The turn is computed in floats, hence the tolerance.
  pusher->transform().SetRotationZ(90);
  auto push = Push({1, 0}, {Area::self}, Item2::AreaDistance::all);
  push->movementType = Movement::MovementType::local;
  pusher->movementEffects.push_back(push);
  Use(*pusher);
  EXPECT_NEAR(At(*pusher).x, 1.5f, 1e-4f);
  EXPECT_NEAR(At(*pusher).y, 2.5f, 1e-4f);
}

TEST_F(MovementEffectsTest, ARandomPushWithNoFreeSquareAheadOnlyCollides) {
  MakeBag(3, 1);
  // Already in the last cell, so there is no square to its right to choose from.
  Item2* pusher = Piece("Pusher", 2, 0);
  auto push = Push({1, 0}, {Area::self}, Item2::AreaDistance::all);
  push->movementVariety = Movement::MovementVariety::toRandomSpace;
  pusher->movementEffects.push_back(push);
  Use(*pusher);
  // A plain blocked push also fires onMoveFinish and onAdd; this one stops at the collision.
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Pusher", Kind::onUse), Entry("Pusher", Kind::onMoveCollide)}))
      << "neither taken from the grid nor put back";
  EXPECT_EQ(At(*pusher), (engine::Vector2{2.5f, 0.5f}));
}

TEST_F(MovementEffectsTest, ARandomPushWithoutADirectionLandsOnAFreeSquare) {
  MakeBag(3, 1);
  Piece("Wall", 1, 0);
  Item2* pusher = Piece("Pusher", 0, 0);
  // A zero amount gives no direction, so any free square will do. The wall holds cell 1 and the
  // pusher starts in cell 0, which leaves cell 2 and makes the random result certain.
  auto push = Push({0, 0}, {Area::self}, Item2::AreaDistance::all);
  push->movementVariety = Movement::MovementVariety::toRandomSpace;
  pusher->movementEffects.push_back(push);
  Use(*pusher);
  EXPECT_EQ(At(*pusher), (engine::Vector2{2.5f, 0.5f})) << "the one square that holds no item";
  EXPECT_TRUE(pusher->itemMovement->inGrid);
}

TEST_F(MovementEffectsTest, ATurnOf90From300EndsAt30AndFiresOnRotate) {
  MakeBag(1, 1);
  Item2* wheel = Piece("Wheel", 0, 0);
  wheel->transform().SetRotationZ(300);
  auto turn = Push({0, 0}, {Area::self}, Item2::AreaDistance::all);
  // 300 + 90 = 390, which is read back as 30. The movement amount is zero, so no move trigger
  // joins onRotate in the journal.
  turn->rotationAmount = 90;
  wheel->movementEffects.push_back(turn);
  Use(*wheel);
  EXPECT_NEAR(wheel->transform().rotationZ(), 30, 1e-3f);
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Wheel", Kind::onUse), Entry("Wheel", Kind::onRotate)}));
}

TEST_F(MovementEffectsTest, TheSequenceClearsTheQueuesWaitEvenWhenNothingIsInTheArea) {
  MakeBag(2, 1);
  // The pusher stands in the last cell, so its area to the right is empty and not even a collision
  // fires. If the wait flag stayed up here, the queue would never go on.
  Item2* pusher = Piece("Pusher", 1, 0);
  pusher->movementEffects.push_back(Push({1, 0}));
  Use(*pusher);
  EXPECT_FALSE(flow->isWaitingForItemRoutine);
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Pusher", Kind::onUse)}));
}

TEST_F(MovementEffectsTest, RuneSquaresTakeAPushOnlyWhereIllusorySpacesAreAllowedAndNotWhollyRunic) {
  MakeBag(4, 3);
  // The whole last column is runic, so the three rows offer the same obstacle to three different
  // sleds.
  for (int y = 0; y < 3; ++y) SquareAt(3, y)->isRunic = true;
  // Each sled is pushed one cell right, onto the rune square at the end of its row.
  const auto sled = [&](const char* name, int x, int y, int w) {
    // Placed without a journal, because only the final positions matter here.
    Item2* item = Put(name, x, y, w);
    item->itemMovement->AddToGrid(false);
    item->movementEffects.push_back(Push({1, 0}, {Area::self}, Item2::AreaDistance::all));
    return item;
  };
  // Two cells wide on cells 1 and 2, so its centre is at 2. The push would put it on cells 2 and
  // 3, and it is refused although only half of it would lie on a rune.
  Item2* refused = sled("Refused", 1, 0, 2);
  Use(*refused);
  EXPECT_NEAR(At(*refused).x, 2, 1e-4f) << "no item allows illusory spaces";

  // Comes after the refusal because its status changes the rule for the other items as well; it
  // lies in another row than the sled it helps next.
  Item2* charm = Put("Charm", 0, 2);
  charm->activeItemStatusEffects.push_back(MakeItemStatus(ItemStatus::allowsItemsInIllusorySpaces, StatusLength::permanent, 1));
  charm->itemMovement->AddToGrid(false);
  // The same shape and push as the refused sled, now allowed: the centre goes from 2 to 3, with
  // cell 2 normal and cell 3 runic.
  Item2* halfOnRunes = sled("Half", 1, 1, 2);
  Use(*halfOnRunes);
  EXPECT_NEAR(At(*halfOnRunes).x, 3, 1e-4f);
  // One cell wide, so the push would leave no part of it on a normal square. It stays at 2.5 even
  // with the charm in the bag.
  Item2* wholly = sled("Wholly", 2, 2, 1);
  Use(*wholly);
  EXPECT_NEAR(At(*wholly).x, 2.5f, 1e-4f) << "never wholly on rune squares";
}

}  // namespace
