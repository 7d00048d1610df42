// Loose spaces offered around the bag at a level-up, chosen with the pointer, and the whole
// level-up with its rewards one after another.
#include <set>

#include "core/langauge_manager.h"
#include "level_up_scene.h"

namespace level_up_test {
namespace {

// Lays candidate spaces around a small bag, selects and deselects them, and then plays whole
// level-ups through. SetupSpaces creates the candidates as children of the bag from its squares
// and the size limits; each choice moves levelUp->numberToUnlock and lays the offer anew. The full
// sequence goes from LevelUpButton through one EndLevelUp per reward, with engine time in between
// for the bag to slide and the next offer to appear. Candidates and squares are counted through
// the static lists GridExtension::gridExtensions and GridSquare::allGrids.
class GridExtensionTest : public LevelUpScene {
 protected:
  GridExtensionTest() { FillBag(1, 1); }  // x -1..1, y -1..1

  /// Offers the spaces with `spaces` to place, as a space reward does.
  void OfferSpaces(int spaces) {
    // These limits let the offer reach x -5..5 and y -2..3, so they do not cut off any neighbour
    // of the 3 by 3 bag.
    levelUp->maxSizeX = 4;
    levelUp->maxSizeY = 2;
    levelUp->SetupSpaces();
    levelUp->numberToUnlock = spaces;
    engine.RunFrames(1);
  }

  // Selected candidates are left out, so when this set is as large as Candidates(), nothing is
  // selected.
  std::set<std::pair<int, int>> Offered() const {
    std::set<std::pair<int, int>> out;
    for (GridExtension* e : Candidates()) {
      if (!e->selected) out.insert({int(e->transform().localPosition().x), int(e->transform().localPosition().y)});
    }
    return out;
  }
};

TEST_F(GridExtensionTest, EveryFreeCellBesideTheBagIsOfferedOnce) {
  OfferSpaces(1);
  // Three cells on each of the four sides. Corners such as (2, 2) are missing because they meet
  // the bag only diagonally.
  EXPECT_EQ(Offered(), (std::set<std::pair<int, int>>{{-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0}, {2, 1},
                                                        {-1, -2}, {0, -2}, {1, -2}, {-1, 2}, {0, 2}, {1, 2}}));
  for (GridExtension* e : Candidates()) {
    EXPECT_EQ(e->transform().parent(), &bag->transform());
    EXPECT_EQ(e->transform().localPosition().z, -7) << "in front of the bag";
  }
}

TEST_F(GridExtensionTest, ClickingACandidateSpendsASpaceAndOffersTheCellsBeyondIt) {
  OfferSpaces(2);
  Click({2, 0});
  GridExtension* chosen = CandidateAt({2, 0});
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(chosen->selected);
  EXPECT_EQ(levelUp->numberToUnlock, 1);
  // Either of two sounds may play, but only one of them and only once.
  EXPECT_TRUE(Played("levelUp1") + Played("levelUp2") == 1);
  // A chosen candidate counts as part of the bag when neighbours are sought.
  EXPECT_TRUE(Offered().count({3, 0})) << "beyond the chosen one";
  EXPECT_FALSE(Offered().count({2, 0}));

  Click({3, 0});
  EXPECT_EQ(levelUp->numberToUnlock, 0);
  Click({0, 2});
  EXPECT_EQ(Played("negative"), 1) << "no space left";
  EXPECT_FALSE(CandidateAt({0, 2})->selected);

  // The first link goes: the second is cut off from the bag and gives its space back.
  Click({2, 0});
  EXPECT_EQ(Played("weakHit"), 1);
  // From 0 back to 2: one for the space clicked and one for (3, 0), which hung on it alone.
  EXPECT_EQ(levelUp->numberToUnlock, 2);
  EXPECT_TRUE(Candidates().size() == Offered().size()) << "nothing stays selected";
  EXPECT_FALSE(Offered().count({3, 0}));
}

TEST_F(GridExtensionTest, ThePromptCountsTheSpacesLeft) {
  // The prompt's wording comes from the language manager, so one has to exist with a language
  // chosen.
  engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);
  OfferSpaces(2);
  Click({2, 0});
  EXPECT_EQ(run->promptText->text(), "Choose where to add your new spaces: 1 left.");
  // A second click on the same cell takes the choice back, so the count goes from 2 to 1 and to 2
  // again.
  Click({2, 0});
  EXPECT_EQ(run->promptText->text(), "Choose where to add your new spaces: 2 left.");
}

TEST_F(GridExtensionTest, ASelectedCandidatePulsesWithTheLevelUpsBeat) {
  OfferSpaces(1);
  Click({2, 0});
  GridExtension* chosen = CandidateAt({2, 0});
  // Set by hand, since offering the spaces directly does not begin a level-up.
  levelUp->levelingUp = true;
  float smallest = 10, largest = 0;
  for (int i = 0; i < 150; ++i) {
    engine.RunSeconds(0.02f);
    smallest = std::min(smallest, chosen->transform().localScale().x);
    largest = std::max(largest, chosen->transform().localScale().x);
  }
  EXPECT_NEAR(smallest, 1, 0.02f);
  EXPECT_NEAR(largest, 1.2f, 0.02f);
  EXPECT_EQ(CandidateAt({0, 2})->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(GridExtensionTest, ThePadsConfirmSelectsInEitherStyleAndThePointerOnlyInPointerStyle) {
  OfferSpaces(2);
  cursor->SwitchToController();
  CandidateAt({2, 0})->OnColliderClicked();
  EXPECT_FALSE(CandidateAt({2, 0})->selected);
  CandidateAt({2, 0})->OnPressStart("confirm", false);
  EXPECT_TRUE(CandidateAt({2, 0})->selected);
  engine.RunFrames(1);  // the candidates offered anew start
  // Fetched only now, because the previous selection laid new candidates.
  CandidateAt({-2, 0})->OnPressStart("contextMenu", true);
  EXPECT_TRUE(CandidateAt({-2, 0})->selected);
}

TEST_F(GridExtensionTest, OnlyCellsWithinTheBagsReachAreOffered) {
  levelUp->maxSizeX = 1;
  levelUp->maxSizeY = 1;
  levelUp->SetupSpaces();
  // x -2..2 (one more cell on both sides) and y -1..2 (one more row above only).
  EXPECT_EQ(Offered(), (std::set<std::pair<int, int>>{{-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0}, {2, 1},
                                                        {-1, 2}, {0, 2}, {1, 2}}));
  // With a limit of 0 the reach is x -1..1, which the bag already fills, so only the row above is
  // left. The new setup replaces the earlier offer and does not add to it.
  levelUp->maxSizeX = 0;
  levelUp->SetupSpaces();
  EXPECT_EQ(Offered(), (std::set<std::pair<int, int>>{{-1, 2}, {0, 2}, {1, 2}}));
}

TEST_F(GridExtensionTest, TheCarvingHeroMayLayASpaceOverARuneSquare) {
  SetHero(Hero::Zodo);
  // Lies just outside the bag's right edge, where a free cell would be offered to anyone.
  GridSquare* rune = Square(2, 0);
  rune->isRunic = true;
  engine.RunFrames(1);
  OfferSpaces(1);
  // The cell is taken, yet it is offered; the type and the tint set such a candidate apart from
  // one on free ground.
  GridExtension* over = CandidateAt({2, 0});
  ASSERT_TRUE(over);
  EXPECT_EQ(over->runicType, GridExtension::RunicType::onGridSpace);
  EXPECT_EQ(over->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{0.46f, 1, 0.71f, 1}));

  SetHero(Hero::Dadod);
  OfferSpaces(1);
  EXPECT_FALSE(CandidateAt({2, 0})) << "for other heroes a rune square is a square";
}

// ---- the whole level-up ----

TEST_F(GridExtensionTest, ALevelOfSpacesThenABlockGrowsTheBagAndCloses) {
  // Narrowed to two prefabs so that the block reward has a known offer, both of which are expected
  // below.
  levelUp->gridBlockPrefabs = {levelUp->gridBlockPrefabs[0], levelUp->gridBlockPrefabs[1]};  // Pair, Single
  // Entry 1 is used on reaching level 1, and its rewards run in order. The block brings no space
  // of its own: the saved count goes 2, then 1 after the chosen cell, then 0 after the block.
  hero->levelUps[1].rewards = {{RewardType::NewSpace, 2}, {RewardType::SpaceBlock, 1}};
  player->experience = 10;
  ASSERT_TRUE(levelUp->CanLevelUp());

  levelUp->LevelUpButton();
  EXPECT_TRUE(levelUp->levelingUp);
  EXPECT_EQ(player->level, 1);
  EXPECT_EQ(levelUp->spacesSaved, 2);
  EXPECT_EQ(sound->songs(), (std::vector<std::string>{"knw_game_level_up_loop"}));
  engine.RunSeconds(1);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked);
  EXPECT_EQ(levelUp->numberToUnlock, 2);
  EXPECT_FALSE(levelUp->stuffToHideDuringLevelUp[0]->activeSelf());
  EXPECT_TRUE(levelUp->button->activeSelf());
  EXPECT_FALSE(Candidates().empty());

  // Meanwhile the bag has slid up to make room.
  EXPECT_EQ(inventory->transform().position(), (Vector3{0, 0.75f, 0}));
  // Clicks are given in the world, while cells are relative to the bag, which now stands 0.75
  // higher: cell (2, 0) is clicked at (2, 0.75).
  const auto onScreen = [](Vector2 local) { return Vector2{local.x, local.y + 0.75f}; };
  Click(onScreen({2, 0}));
  // Ends the current reward only; the level-up goes on while another one waits.
  levelUp->EndLevelUp();  // the confirm control
  EXPECT_EQ(levelUp->spacesSaved, 1) << "one space is left for the block";
  EXPECT_TRUE(levelUp->levelingUp) << "the block reward follows";
  engine.RunSeconds(0.1f);
  ASSERT_EQ(Blocks().size(), 2u);
  EXPECT_EQ(levelUp->numberToUnlock, 1);

  DragAndDrop({-5, 0}, onScreen({0, -2}));
  // Which of the two blocks stood at (-5, 0) is not fixed, so the placed one is found by its
  // anchor flag.
  GridBlock* placed = nullptr;
  for (GridBlock* block : Blocks()) {
    if (block->isAnchored) placed = block;
  }
  ASSERT_TRUE(placed);
  // Kept now, because the block is destroyed once the level-up ends.
  const size_t blockSquares = placed->transforms.size();
  EXPECT_EQ(levelUp->numberToUnlock, 0);

  levelUp->EndLevelUp();
  EXPECT_FALSE(levelUp->levelingUp);
  EXPECT_EQ(levelUp->spacesSaved, 0);
  EXPECT_TRUE(levelUp->chosenBlockPrefabs.empty()) << "a placed block ends the offer";
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(Blocks().empty());
  EXPECT_TRUE(GridExtension::gridExtensions.empty());
  EXPECT_EQ(GridSquare::allGrids.size(), 9 + 1 + blockSquares) << "the chosen space and the block's squares";
  bool squareAtChoice = false;
  for (engine::Transform* child : bag->transform().children()) {
    // The match includes z 0 and the tag, so a leftover candidate, which sits at z -7, would not
    // pass for a square.
    if (child->gameObject().CompareTag("GridSquare") && Vector3(child->localPosition()) == Vector3{2, 0, 0}) {
      squareAtChoice = true;
    }
  }
  EXPECT_TRUE(squareAtChoice);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open);
  EXPECT_EQ(inventory->transform().position(), run->inventoryStartPosition) << "and back down";
  EXPECT_FALSE(levelUp->CanLevelUp()) << "no further level";
}

TEST_F(GridExtensionTest, SavedSpacesWithoutANewLevelGrantTheCurrentLevelsRewardsAgain) {
  // No experience is given, so the saved space alone makes the level-up possible, and the level
  // stays at 1.
  player->level = 1;
  levelUp->spacesSaved = 1;
  ASSERT_TRUE(levelUp->CanLevelUp());
  levelUp->LevelUpButton();
  engine.RunSeconds(0.6f);
  EXPECT_EQ(player->level, 1);
  EXPECT_EQ(levelUp->numberToUnlock, 1);
  EXPECT_FALSE(Candidates().empty());
}

TEST_F(GridExtensionTest, ALevelUpIsNotStartedFromTheMapOrTwice) {
  player->experience = 10;
  // The experience already suffices here, so the refusal comes from the view alone.
  run->viewingTop = GameManager::ViewingTop::map;
  levelUp->LevelUpButton();
  EXPECT_FALSE(levelUp->levelingUp);
  run->viewingTop = GameManager::ViewingTop::inventory;
  levelUp->LevelUpButton();
  levelUp->LevelUpButton();
  EXPECT_EQ(player->level, 1) << "the second request is ignored";
}

}  // namespace
}  // namespace level_up_test
