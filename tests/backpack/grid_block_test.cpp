// Level-up blocks dragged with the pointer and dropped onto the bag, or sent back.
#include "level_up_scene.h"

namespace level_up_test {
namespace {

// Drives level-up blocks by simulated pointer, pad and finger, then checks where each one ends up
// and what it costs. Offer clones a prefab under the bag, a drag or a direct handler call picks it
// up, and a drop either anchors it or sends it gliding back to where it was offered. An accepted
// drop spends one of levelUp->numberToUnlock and hands the block's squares to the bag, listing
// them in block->transforms; picking up another block undoes both. The squares also count in the
// static GridSquare::allGrids, so a test that places several blocks has to clear them between
// cases.
class GridBlockTest : public LevelUpScene {
 protected:
  GridBlockTest() {
    FillBag(6, 1);  // x -6..6, y -1..1
    // One space to spend, so a single accepted drop brings the count to 0.
    levelUp->numberToUnlock = 1;
  }

  // Finds the prefab by exact name and gives null when no prefab has it. The clone is a child of
  // the bag, so the position is in bag coordinates, and the frame lets the block start before a
  // test touches it.
  GridBlock* Offer(const std::string& name, Vector2 at) {
    for (const auto& block : levelUp->gridBlockPrefabs) {
      if (block->name != name) continue;
      auto* offered = engine::Instantiate(*block, {at.x, at.y, 0}, 0, &bag->transform())->GetComponent<GridBlock>();
      engine.RunFrames(1);
      return offered;
    }
    return nullptr;
  }

  // The conversion drops z, so comparisons ignore the depth, which changes while a block is
  // carried.
  static Vector2 Local(const GridBlock* block) { return block->transform().localPosition(); }
};

TEST_F(GridBlockTest, ADropIsAcceptedBesideTheBagAndWithinTheBoxAndRefusedBeyondIt) {
  struct Case {
    const char* block;
    Vector2 dropAt;
    std::vector<std::pair<int, int>> extraSquares;
    bool accepted;
  };
  // A block must touch a square and also lie within the box. The extra squares separate the two
  // rules: with (7, 0) filled, a Single at x 8 does touch the bag, so only the limit of 7.9 can
  // refuse it. In the same way (0, 3) carries the contact up to y 4.
  const Case cases[] = {
      {"Pair", {7.5f, 0}, {}, true},            // beside the square at x 6
      {"Single", {8, 0}, {{7, 0}}, false},     // touching, but past x 7.9
      {"Pair", {8, 0}, {{7, 0}}, false},       // an even width snaps to 8.5
      {"Single", {0, 3}, {}, false},           // away from every square
      {"Single", {0, 3}, {{0, 2}}, true},      // above a square
      {"Single", {0, 4}, {{0, 2}, {0, 3}}, false},  // y 4 is out
      {"Single", {-7.2f, -0.2f}, {}, true},    // snaps to (-7, 0)
  };
  for (const Case& c : cases) {
    std::vector<GridSquare*> added;
    for (auto [x, y] : c.extraSquares) added.push_back(Square(x, y));
    // An accepted case spends the space, so it is granted anew for the next one.
    levelUp->numberToUnlock = 1;
    GridBlock* block = Offer(c.block, {0, -3});
    DragAndDrop({0, -3}, c.dropAt);
    EXPECT_EQ(block->isAnchored, c.accepted) << c.block << " at " << c.dropAt.x << ", " << c.dropAt.y;
    EXPECT_EQ(levelUp->numberToUnlock, c.accepted ? 0 : 1);
    EXPECT_EQ(block->transform().childCount() == 0, c.accepted) << "placed, it hands its squares over";
    EXPECT_EQ(block->isMoving, !c.accepted) << "refused, it glides back";
    EXPECT_FALSE(run->draggingItem);
    // Placed squares are children of the bag, so destroying the block alone would leave them
    // behind and enlarge the bag for the cases that follow.
    for (const auto& square : block->transforms) engine::DestroyImmediate(&square->gameObject());
    engine::DestroyImmediate(&block->gameObject());
    for (GridSquare* square : added) engine::DestroyImmediate(&square->gameObject());
    engine.RunFrames(1);
  }
}

TEST_F(GridBlockTest, APlacedBlocksSquaresJoinTheBagOnTheLatticeAndThoseThatMayNotStayTurnRed) {
  GridBlock* block = Offer("Pair", {0, -3});
  // The block is two wide and one high, so x 7.4 goes to the nearest half, 7.5, and y 0.3 to the
  // nearest whole, 0. Its squares then stand half a cell to either side, at x 7 and 8.
  DragAndDrop({0, -3}, {7.4f, 0.3f});
  ASSERT_TRUE(block->isAnchored);
  EXPECT_EQ(Local(block), (Vector2{7.5f, 0}));
  ASSERT_EQ(block->transforms.size(), 2u);
  for (const auto& square : block->transforms) {
    EXPECT_EQ(square->parent(), &bag->transform());
    const Vector3 local = square->localPosition();
    EXPECT_EQ(local.z, -4);
    EXPECT_EQ(local.y, 0);
    // The bag may reach x 5 (half-width 4 and one more): both squares lie beyond.
    EXPECT_EQ(square->gameObject().GetComponent<engine::SpriteRenderer>()->color, engine::Color::red());
  }
  EXPECT_EQ(Vector2(block->transforms[0]->localPosition()), (Vector2{7, 0}));
  EXPECT_EQ(Vector2(block->transforms[1]->localPosition()), (Vector2{8, 0}));
}

TEST_F(GridBlockTest, TheRewardsEndKeepsThePlacedSquaresThatMayStayAndDropsTheRestAndEveryBlock) {
  // Offer clones prefabs directly, so the list of chosen ones is filled by hand.
  levelUp->chosenBlockPrefabs = {levelUp->gridBlockPrefabs[2], levelUp->gridBlockPrefabs[1]};
  GridBlock* tall = Offer("Tall", {-3, -3});
  Offer("Single", {3, -3});
  // Counted once both blocks exist: 39 squares of the bag, 3 of Tall and 1 of Single make 43.
  // After the end 40 remain, the bag and the one square at (0, 2).
  const size_t before = GridSquare::allGrids.size();
  DragAndDrop({-3, -3}, {0, 2});  // y 1 is taken and y 3 is out: only y 2 may stay
  ASSERT_TRUE(tall->isAnchored);
  levelUp->EndLevelUp();
  engine.RunFrames(1);
  EXPECT_TRUE(Blocks().empty());
  EXPECT_TRUE(levelUp->chosenBlockPrefabs.empty()) << "a block was placed";
  EXPECT_EQ(GridSquare::allGrids.size(), before - 3 - 1 + 1) << "the blocks' squares go but one";
  bool kept = false;
  for (engine::Transform* child : bag->transform().children()) {
    if (Vector2(child->localPosition()) == Vector2{0, 2}) kept = true;
  }
  EXPECT_TRUE(kept);
}

// The block objects go here as well; what outlives them is the list of chosen prefabs, which only
// a placed block clears.
TEST_F(GridBlockTest, EndingTheRewardWithNoBlockPlacedKeepsTheOffer) {
  levelUp->chosenBlockPrefabs = {levelUp->gridBlockPrefabs[2], levelUp->gridBlockPrefabs[1]};
  Offer("Tall", {-3, -3});
  Offer("Single", {3, -3});
  levelUp->EndLevelUp();
  engine.RunFrames(1);
  EXPECT_TRUE(Blocks().empty());
  EXPECT_EQ(levelUp->chosenBlockPrefabs.size(), 2u);
  EXPECT_EQ(levelUp->spacesSaved, 1) << "the unspent space is kept";
}

// Acceptance is decided for the block as a whole, while the red mark is set for each square on its
// own.
TEST_F(GridBlockTest, ASquareDroppedOverAnExistingSquareTurnsRed) {
  GridBlock* block = Offer("Tall", {0, -3});
  DragAndDrop({0, -3}, {0, 2});  // squares at y 1, 2 and 3; y 1 is taken, y 3 is out
  ASSERT_TRUE(block->isAnchored);
  std::vector<bool> red;
  for (const auto& square : block->transforms) {
    red.push_back(square->gameObject().GetComponent<engine::SpriteRenderer>()->color == engine::Color::red());
  }
  // The pattern reads the same from either end, so it holds whichever end of the block comes first
  // in transforms.
  EXPECT_EQ(red, (std::vector<bool>{true, false, true}));
}

TEST_F(GridBlockTest, OnlyTheFreeFormBagTakesABlockAwayFromEverySquare) {
  SetHero(Hero::Vaduzur);
  GridBlock* block = Offer("Single", {0, -3});
  // The same drop that the table above refuses for the default hero: the bag ends at y 1, so y 3
  // touches nothing.
  DragAndDrop({0, -3}, {0, 3});
  EXPECT_TRUE(block->isAnchored);
}

TEST_F(GridBlockTest, PickingUpAnotherBlockSendsThePlacedOneHomeAndRefundsItsSpace) {
  GridBlock* first = Offer("Pair", {-3.5f, -3});
  GridBlock* second = Offer("Single", {3, -3});
  // Read before the drag, as the place the block must return to.
  const Vector3 home = first->storedPosition;
  // The squares land at x -2 and -1 in row 2, right above the bag's top row.
  DragAndDrop({-3.5f, -3}, {-1.5f, 2});
  ASSERT_TRUE(first->isAnchored);
  ASSERT_EQ(levelUp->numberToUnlock, 0);

  // Pressing is enough for the refund; the second block has not been dropped anywhere yet.
  Press({3, -3});
  EXPECT_TRUE(second->isDragging);
  EXPECT_FALSE(first->isAnchored);
  EXPECT_TRUE(first->isMoving);
  EXPECT_EQ(levelUp->numberToUnlock, 1);
  EXPECT_EQ(first->transform().childCount(), 2) << "its squares are its own again";
  EXPECT_TRUE(first->transforms.empty());
  Release();
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(first->isMoving);
  // The tolerance leaves room for the idle bob, which lifts a resting block by up to 0.125.
  EXPECT_LE(Vector2::Distance(Local(first), home), 0.13f) << "back at rest, bobbing";
  EXPECT_EQ(first->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()->color,
            engine::Color::white());
}

TEST_F(GridBlockTest, AnIdleBlockBobsUpToAnEighthAboveItsRestOnAThreeSecondCycle) {
  GridBlock* block = Offer("Single", {0, -3});
  float highest = -10, lowest = 10;
  // 200 steps of 0.02 make 4 seconds, more than a whole cycle, so both extremes are met wherever
  // the bob begins.
  for (int i = 0; i < 200; ++i) {
    engine.RunSeconds(0.02f);
    highest = std::max(highest, Local(block).y);
    lowest = std::min(lowest, Local(block).y);
  }
  EXPECT_NEAR(lowest, -3, 0.01f);
  EXPECT_NEAR(highest, -3 + 0.125f, 0.01f);
}

TEST_F(GridBlockTest, ADraggedBlockStaysInThePlayArea) {
  GridBlock* block = Offer("Pair", {0, -3});
  Press({0, -3});
  Carry({9.7f, -5.4f});
  // x up to 9.75 - 0.9, y down to 0.45 - 0.5 - 7.65.
  EXPECT_NEAR(Local(block).x, 8.85f, 1e-4f);
  // The lower limit works out at -7.7, so y follows the pointer freely and only x is cut back.
  EXPECT_NEAR(Local(block).y, -5.4f, 1e-4f);
  EXPECT_EQ(block->transform().localPosition().z, -5.5f);
  Release();
}

TEST_F(GridBlockTest, EvenExtentsSnapBetweenLatticeLinesAndAQuarterTurnSwapsThem) {
  GridBlock* block = Offer("Pair", {0, -3});
  // Two wide and one high: x 1.2 goes to the nearest half and y 1.2 to the nearest whole. After
  // the quarter turn the extents, and with them the two roundings, change places.
  EXPECT_EQ(block->RoundPosition({1.2f, 1.2f}), (Vector2{1.5f, 1}));
  block->transform().SetLocalEulerAngles({0, 0, 88});
  EXPECT_EQ(block->RoundPosition({1.2f, 1.2f}), (Vector2{1, 1.5f}));
  // Rounding also straightens the block itself, from 88 to 90 degrees.
  EXPECT_NEAR(block->transform().localEulerAngles().z, 90.0f, 1e-4f);
}

TEST_F(GridBlockTest, ThePadPicksUpWithConfirmAndCancelSendsTheBlockBack) {
  GridBlock* block = Offer("Single", {0, -3});
  cursor->SwitchToController();
  block->OnColliderPressed();
  EXPECT_FALSE(block->isDragging) << "a pointer press means nothing in pad style";
  block->OnPressStart("confirm", false);
  EXPECT_TRUE(block->isDragging);
  EXPECT_EQ(Played("pickup"), 1);
  EXPECT_EQ(run->draggingItem.get(), &block->gameObject());
  // The pad is connected and given a frame before the button goes down, so that the press arrives
  // as a new one.
  input.ConnectPad();
  engine.RunFrames(1);
  input.PressPadButton(engine::GamepadButton::East);
  engine.RunFrames(1);
  input.ReleasePadButton(engine::GamepadButton::East);
  EXPECT_FALSE(block->isDragging);
  EXPECT_TRUE(block->isMoving);
  EXPECT_FALSE(run->draggingItem);
}

TEST_F(GridBlockTest, ThePadCarriesTheBlockOnTheLatticeAndDropsItOnlyAfterTheFirstMoment) {
  GridBlock* block = Offer("Pair", {0, -3});
  input.ConnectPad();
  engine.RunFrames(1);
  cursor->SwitchToController();
  block->OnPressStart("confirm", false);
  // Press and release get a frame each, so a second call counts as a fresh press.
  const auto confirm = [this] {
    input.PressPadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
    input.ReleasePadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
  };
  confirm();
  EXPECT_TRUE(block->isDragging) << "the press that picked it up does not drop it";
  const Vector2 at = Local(block);
  // Taking the floor gives 0.5 on the negative side too: -1.5 less -2.
  EXPECT_EQ(at.x - std::floor(at.x), 0.5f) << "an even width stands between lattice lines";
  EXPECT_EQ(at.y, std::round(at.y));
  engine.RunSeconds(0.4f);
  confirm();
  EXPECT_FALSE(block->isDragging);
}

TEST_F(GridBlockTest, OnlyAFingerTurnsABlock) {
  GridBlock* block = Offer("Pair", {0, -3});
  // Starts the drag without any touch, so that the missing finger is the only thing holding back
  // the first turn.
  block->StartDrag();
  GameManager::RotateAll(90);
  EXPECT_EQ(block->transform().eulerAngles().z, 0.0f) << "no finger down";
  input.BeginTouch(1, Screen({0, -3}));
  engine.RunFrames(1);
  GameManager::RotateAll(90);
  EXPECT_NEAR(block->transform().eulerAngles().z, 90.0f, 1e-3f);
  // With another object recorded as held, the turn is ignored; otherwise the angle would reach
  // 180.
  run->draggingItem = bag;
  block->Rotate(90);
  EXPECT_NEAR(block->transform().eulerAngles().z, 90.0f, 1e-3f) << "something else is held";
  input.EndTouch(1);
}

}  // namespace
}  // namespace level_up_test
