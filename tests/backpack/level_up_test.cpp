// The level-up: when it may be offered, the bag's reach, the reward sequence, the offered
// blocks, the bag frame and what the run save keeps.
#include <set>

#include "level_up_scene.h"
#include "backpack/pocket_manager.h"
#include "combat/pet_master.h"
#include "combat/pet_selection.h"
#include "heroes/pet_item.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "backpack/item_movement.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "platform/util/random.h"

namespace level_up_test {
namespace {

// Adds nothing to the scene; it gives these tests their own suite name. The framework constructs a
// new fixture for each test, so changes to the hero or the level table do not carry over.
class LevelUpTest : public LevelUpScene {};

// The rows come in contrasting groups. The pet hero passes with 34 squares and fails with 35, even
// with a saved space, while another hero with 35 still passes. For that hero 9 experience fails,
// one saved space makes up for having none, and a level-up in progress refuses both.
TEST_F(LevelUpTest, CanLevelUpNeedsTheNextLevelsExperienceOrSavedSpacesAndStopsThePetHeroAt34Squares) {
  struct Case {
    Hero hero;
    int squares;
    int experience;
    int spacesSaved;
    bool levelingUp;
    bool expected;
  };
  const Case cases[] = {
      {Hero::Zuvizuvu, 34, 10, 0, false, true},  {Hero::Zuvizuvu, 35, 10, 0, false, false},
      {Hero::Zuvizuvu, 35, 0, 1, false, false},  {Hero::Dadod, 35, 10, 0, false, true},
      {Hero::Dadod, 1, 9, 0, false, false},      {Hero::Dadod, 1, 0, 1, false, true},
      {Hero::Dadod, 1, 10, 1, true, false},
  };
  for (const Case& c : cases) {
    // Walks a copy of the child list, because destroying a child immediately removes it from the
    // parent's own list.
    for (engine::Transform* child : std::vector(bag->transform().children())) engine::DestroyImmediate(&child->gameObject());
    // Lays rows of seven so that no two squares overlap: 35 squares end at (6, 4).
    for (int i = 0; i < c.squares; ++i) Square(i % 7, i / 7);
    engine.RunFrames(1);
    // Checks that the last case's squares are gone and the new ones are registered; otherwise the
    // limit would be tested against a wrong count.
    ASSERT_EQ(int(GridSquare::allGrids.size()), c.squares);
    SetHero(c.hero);
    player->experience = c.experience;
    levelUp->spacesSaved = c.spacesSaved;
    levelUp->levelingUp = c.levelingUp;
    EXPECT_EQ(levelUp->CanLevelUp(), c.expected)
        << "hero " << int(c.hero) << ", " << c.squares << " squares, xp " << c.experience << ", saved " << c.spacesSaved;
  }
}

// The manager sets the button's visibility as frames run, so each change of experience or phase is
// followed by one frame before the check. Experience stays at 10 when the phase becomes locked,
// which leaves the phase as the only reason to hide it.
TEST_F(LevelUpTest, TheLevelUpButtonShowsWhileALevelUpMayStartInAnIdleRoom) {
  engine::GameObject* popUp = engine::GameObject::Create("LevelUpPopUp");
  levelUp->levelUpPopUpButton = &popUp->transform();
  engine.RunFrames(1);
  EXPECT_FALSE(popUp->activeSelf()) << "not enough experience";
  player->experience = 10;
  engine.RunFrames(1);
  EXPECT_TRUE(popUp->activeSelf());
  run->inventoryPhase = GameManager::InventoryPhase::locked;
  engine.RunFrames(1);
  EXPECT_FALSE(popUp->activeSelf()) << "the room is not idle";
}

TEST_F(LevelUpTest, ThereIsNoLevelUpPastTheLastLevelWithoutSavedSpaces) {
  // The table has entries 0 and 1, so at level 1 there is no next entry to compare with, however
  // large the experience.
  player->level = 1;
  player->experience = 1000;
  EXPECT_FALSE(levelUp->CanLevelUp());
}

TEST_F(LevelUpTest, TheBagsReachComesFromTheHeroOrTheRunsWidthLimit) {
  struct Case {
    Vector2 endingBagSize;
    int limitBackpackWidth;  // 0: no such run property
    int maxSizeX, maxSizeY;
  };
  // A hero size of 4.5 by 2.5 is cut down to 4 and 2. A width limit takes over x alone: 9 gives 3,
  // while 4 and 2 both give 0, and y stays at the hero's 3.
  const Case cases[] = {{{4.5f, 2.5f}, 0, 4, 2}, {{5, 3}, 9, 3, 3}, {{5, 3}, 4, 0, 3}, {{5, 3}, 2, 0, 3}};
  FillBag(1, 1);
  for (const Case& c : cases) {
    // SetProperty appends, so the previous case's limit has to go first.
    runTypes->runProperties.clear();
    if (c.limitBackpackWidth) SetProperty(RunType::RunProperty::Type::limitBackpackWidth, c.limitBackpackWidth);
    hero->endingBagSize = c.endingBagSize;
    // The coroutine runs up to its first wait inside this call, which is why the reach can be read
    // with no frame between.
    levelUp->StartCoroutine(levelUp->LevelUp(0));
    EXPECT_EQ(levelUp->maxSizeX, c.maxSizeX) << "width limit " << c.limitBackpackWidth;
    EXPECT_EQ(levelUp->maxSizeY, c.maxSizeY);
    // Ends the waiting level-up so that it does not run on beside the next case's.
    levelUp->StopAllCoroutines();
  }
}

TEST_F(LevelUpTest, TheFirstBlockOfferDrawsTwoDifferentBlocksAndARepeatOffersTheSameTwoLower) {
  FillBag(2, 1);
  // The draw is random, so eight fixed seeds try several outcomes and still give the same result
  // on each run.
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    engine::Random::InitState(seed);
    // An empty choice is what makes the next SetupBlocks a first offer; a filled one makes it a
    // repeat.
    levelUp->chosenBlockPrefabs.clear();
    for (GridBlock* block : Blocks()) engine::DestroyImmediate(&block->gameObject());

    levelUp->SetupBlocks();
    ASSERT_EQ(levelUp->chosenBlockPrefabs.size(), 2u);
    EXPECT_NE(levelUp->chosenBlockPrefabs[0].get(), levelUp->chosenBlockPrefabs[1].get());
    auto offered = Blocks();
    ASSERT_EQ(offered.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      // The first offer stands at x -5 and 5 on y 0, in the order of the chosen templates.
      EXPECT_EQ(Vector2(offered[size_t(i)]->transform().position()), (Vector2{10.0f * float(i) - 5, 0}));
      EXPECT_EQ(offered[size_t(i)]->transform().parent(), &bag->transform());
      EXPECT_EQ(offered[size_t(i)]->gameObject().name, levelUp->chosenBlockPrefabs[size_t(i)]->name + "(Clone)");
    }

    const auto firstChoice = levelUp->chosenBlockPrefabs;
    // Only the blocks on show are destroyed. The chosen templates remain, and the second call must
    // build from them without drawing again.
    for (GridBlock* block : Blocks()) engine::DestroyImmediate(&block->gameObject());
    levelUp->SetupBlocks();
    EXPECT_EQ(levelUp->chosenBlockPrefabs, firstChoice) << "a repeat offer keeps the choice";
    offered = Blocks();
    ASSERT_EQ(offered.size(), 2u);
    std::set<std::string> names;
    for (int i = 0; i < 2; ++i) {
      // The repeat stands at x -5.5 and 8, on y -2.5.
      EXPECT_EQ(Vector2(offered[size_t(i)]->transform().position()), (Vector2{13.5f * float(i) - 5.5f, -2.5f}));
      names.insert(offered[size_t(i)]->gameObject().name);
    }
    // Compared as a set, so a repeat may swap the two sides as long as both blocks return.
    EXPECT_EQ(names, (std::set<std::string>{firstChoice[0]->name + "(Clone)", firstChoice[1]->name + "(Clone)"}));
  }
}

TEST_F(LevelUpTest, TheComponentRewardAlwaysLaysOutFiveComponentsAndLetsThePlayerTakeOne) {
  FillBag(1, 1);
  // A component of every rarity: each draw rolls its rarity first.
  auto* circuit = engine::GameObject::Create("VE8")->AddComponent<VE8Manager>();
  for (int rarity = 0; rarity <= int(Item2::Rarity::Legendary); ++rarity) {
    engine::GameObject* part = engine::Templates::Create("Capacitor");
    part->AddComponent<Item2>()->rarity = Item2::Rarity(rarity);
    part->AddComponent<ItemMovement>();
    circuit->componenets.push_back(part->GetComponent<Item2>());
  }
  SetHero(Hero::VE8);
  // The reward's value is 1 while five components are expected, so a count taken from the value
  // would fail the test.
  hero->levelUps[1].rewards = {{RewardType::Component, 1}};
  // LevelUp is started directly, so the level is set by hand to the entry that holds the reward.
  player->level = 1;

  levelUp->StartCoroutine(levelUp->LevelUp(0));
  engine.RunSeconds(0.1f);

  std::vector<engine::GameObject*> spawned;
  for (Item2* item : engine::FindObjectsOfType<Item2>()) {
    // Instances carry the "(Clone)" suffix, which keeps the templates themselves out of the count.
    if (item->gameObject().name == "Capacitor(Clone)") spawned.push_back(&item->gameObject());
  }
  ASSERT_EQ(spawned.size(), 5u) << "five, whatever the reward's value";
  for (size_t i = 0; i < spawned.size(); ++i) {
    const auto* movement = spawned[i]->GetComponent<ItemMovement>();
    // The five stand 1.5 apart and centred below the bag, at x -3, -1.5, 0, 1.5 and 3. This also
    // expects the search to return them in the order they were laid out.
    EXPECT_EQ(movement->outOfInventoryPosition, (Vector3{1.5f * float(i) - 3, -5, 0}));
    EXPECT_TRUE(movement->returnsToOutOfInventoryPosition);
  }
  // Five are shown but one may be taken, and the component goes back to its place outside the bag
  // if it is not kept.
  EXPECT_EQ(run->numOfItemsAllowedToTake, 1);
  EXPECT_FALSE(levelUp->levelingUp) << "the only reward of the level closes it";
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open);
}

TEST_F(LevelUpTest, ThePetRewardWaitsForThePetSelectionThenClosesTheLevelUp) {
  FillBag(1, 1);
  engine::GameObject* petItem = engine::Templates::Create("Frog");
  petItem->AddComponent<Item2>();
  petItem->AddComponent<ItemMovement>();
  petItem->AddComponent<PetItem>();
  engine::GameObject* offer = engine::Templates::Create("Pet Master");
  offer->AddComponent<PetMaster>()->petItemPrefab = petItem;
  auto* pets = engine::GameObject::Create("Pets")->AddComponent<PetManager>();
  pets->petMasters = {offer->GetComponent<PetMaster>()};
  SetHero(Hero::Zuvizuvu);
  hero->levelUps[1].rewards = {{RewardType::Pets, 1}};
  player->level = 1;
  // Set beforehand so that the later check for false shows that the level-up was really closed.
  levelUp->levelingUp = true;

  levelUp->StartCoroutine(levelUp->LevelUp(0));
  // The selection runs across frames, so the offer and the closing are checked only after a short
  // stretch of game time.
  engine.RunSeconds(0.1f);
  ASSERT_EQ(PetMaster::petMasters.size(), 1u) << "the one pet on offer";
  EXPECT_EQ(PetMaster::petMasters[0]->petItem->GetComponent<ItemMovement>()->outOfInventoryPosition,
            (Vector3{-2, -2.6f, 0}))
      << "laid out below the bag";
  EXPECT_FALSE(levelUp->levelingUp);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 1);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open);
}

TEST_F(LevelUpTest, TheFrameFitsTheSquaresAndTheFreeFormBagsFrameSpansMinusFiveToFive) {
  FillBag(2, 1);
  Square(3, 0);
  levelUp->ResizeAllBackpacks();
  // The squares span x -2 to 3 and y -1 to 1. The sides stand one and a half units beyond the
  // outer squares, at -2 - 1.5 = -3.5 and 3 + 1.5 = 4.5.
  EXPECT_EQ(Vector2(frame->leftRenderer->transform().localPosition()), (Vector2{-3.5f, 0.5f}));
  EXPECT_EQ(Vector2(frame->rightRenderer->transform().localPosition()), (Vector2{4.5f, 0.5f}));
  // Width counts whole squares, 3 - (-2) + 1 = 6, and the centre is (-2 + 3) / 2 = 0.5. The single
  // square at x 3 is enough to widen the whole frame.
  EXPECT_EQ(frame->topRenderer->size.x, 6.0f);
  EXPECT_EQ(frame->topRenderer->transform().localPosition(), (Vector3{0.5f, 2.25f, 0}));
  EXPECT_EQ(frame->bottomRenderer->transform().localPosition(), (Vector3{0.5f, -2, -1}));
  // The sides are two units taller than the three rows they enclose, while the background matches
  // the squares exactly at 6 by 3.
  EXPECT_EQ(frame->leftRenderer->size.y, 5.0f);
  EXPECT_EQ(frame->backgroundRenderer->size, (Vector2{6, 3}));
  EXPECT_EQ(frame->backgroundRenderer->transform().localPosition(), (Vector3{0.5f, 0, 1}));

  // The squares do not change here. Only the hero does, so the new numbers come from the fixed
  // span of x -5 to 5 and y -2 to 2: 11 columns by 5 rows, centred on the origin.
  SetHero(Hero::Vaduzur);
  levelUp->ResizeAllBackpacks();
  EXPECT_EQ(frame->leftRenderer->transform().localPosition().x, -6.5f) << "x -5 less one and a half";
  EXPECT_EQ(frame->rightRenderer->transform().localPosition().x, 6.5f);
  EXPECT_EQ(frame->topRenderer->size.x, 11.0f);
  EXPECT_EQ(frame->topRenderer->transform().localPosition().y, 3.25f) << "y 2 and a quarter";
  EXPECT_EQ(frame->bottomRenderer->transform().localPosition().y, -3.0f);
  EXPECT_EQ(frame->backgroundRenderer->size, (Vector2{11, 5}));
  EXPECT_EQ(frame->backgroundRenderer->transform().localPosition(), (Vector3{0, 0, 1}));
}

TEST_F(LevelUpTest, FittingTheFreeFormBagsFrameRegroupsItsPockets) {
  auto* pockets = engine::GameObject::Create("Pockets")->AddComponent<PocketManager>();
  FillBag(1, 1);
  // The filled part ends at x 1, so this square is cut off by the empty column at x 2 and forms a
  // second group.
  Square(3, 0);
  engine.RunFrames(1);
  levelUp->ResizeAllBackpacks();
  // Regrouping is given time to finish; checking at once could miss pockets that were still to be
  // made.
  engine.RunSeconds(0.1f);
  EXPECT_TRUE(pockets->pockets.empty()) << "only the free-form bag has pockets";
  SetHero(Hero::Vaduzur);
  levelUp->ResizeAllBackpacks();
  engine.RunSeconds(0.1f);
  EXPECT_EQ(pockets->pockets.size(), 2u);
}

TEST_F(LevelUpTest, AnEmptyBagLeavesTheFrameCentredWithNoWidth) {
  levelUp->ResizeAllBackpacks();
  // With no squares both ends count as 0, and 0 - 0 + 1 leaves a width of 1 around the origin.
  EXPECT_EQ(frame->topRenderer->size.x, 1.0f);
  EXPECT_EQ(frame->backgroundRenderer->transform().localPosition(), (Vector3{0, 0, 1}));
}

TEST_F(LevelUpTest, RowQueriesTakeSquaresAndSelectedCandidatesAndTiesKeepTheFirst) {
  Square(1, 0);
  // The next square is put on the same spot, so two squares tie for leftmost and the one created
  // first has to win.
  GridSquare* first = Square(-2, 0);
  Square(-2, 0);
  Square(0, 1);
  engine::GameObject* candidate = engine::Instantiate(*extensionTemplate, &bag->transform());
  // Stands further right than any square, so it becomes the right end of the row once it is
  // selected.
  candidate->transform().SetLocalPosition({4, 0, 0});
  engine.RunFrames(1);
  auto row = LevelUpManager::GetRowOfGrid(0, true, bag->transform());
  EXPECT_EQ(row.size(), 3u) << "an unselected candidate does not count";
  candidate->GetComponent<GridExtension>()->selected = true;
  row = LevelUpManager::GetRowOfGrid(0, true, bag->transform());
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(LevelUpManager::GetRightMostGrid(row), &candidate->transform());
  EXPECT_EQ(LevelUpManager::GetLeftMostGrid(row), &first->transform()) << "ties keep the first";
  // The flag decides whether selected candidates count: with false the same row drops from four
  // entries to its three squares.
  EXPECT_EQ(LevelUpManager::GetRowOfGrid(0, false, bag->transform()).size(), 3u);
  // An empty row has no end, so callers must be ready for null.
  EXPECT_EQ(LevelUpManager::GetLeftMostGrid({}), nullptr);
}

// ---- the run save ----

TEST_F(LevelUpTest, TheSavedSpacesAndOfferedBlocksComeBackByNameAndAPlacedOfferDoesNotReturn) {
  const engine::SaveSettings file("levelUpRun.sav", engine::SaveLocation::File, engine::SaveEncryption::None);
  levelUp->spacesSaved = 3;
  // Neither the template order nor alphabetical order, so the test notices a load that sorts the
  // names or rebuilds the list from the templates.
  levelUp->chosenBlockPrefabs = {levelUp->gridBlockPrefabs[2], levelUp->gridBlockPrefabs[0]};
  levelUp->SaveState(file);
  EXPECT_EQ(engine::SaveStore::Load<std::string>("spaces0", file), "Tall");
  EXPECT_EQ(engine::SaveStore::Load<std::string>("spaces1", file), "Pair");

  // Memory is wiped first, so the values checked below can only have come from the file.
  levelUp->spacesSaved = 0;
  levelUp->chosenBlockPrefabs.clear();
  levelUp->LoadState(file);
  EXPECT_EQ(levelUp->spacesSaved, 3);
  // Loading turns each stored name back into the very template held by the manager, in the saved
  // order.
  EXPECT_EQ(levelUp->chosenBlockPrefabs,
            (std::vector<engine::Ref<engine::GameObject>>{levelUp->gridBlockPrefabs[2], levelUp->gridBlockPrefabs[0]}));

  // A block was placed: the offer is gone, and the same run file must not bring it back.
  levelUp->chosenBlockPrefabs.clear();
  // Written over the file that still held two names; saving an empty offer has to cancel the
  // entries from the longer one.
  levelUp->SaveState(file);
  // A different block is put in memory so that loading must also replace the current offer, not
  // merely add nothing to it.
  levelUp->chosenBlockPrefabs = {levelUp->gridBlockPrefabs[1]};
  levelUp->LoadState(file);
  EXPECT_TRUE(levelUp->chosenBlockPrefabs.empty());
}

TEST_F(LevelUpTest, MoreThanTenOfferedBlocksAllComeBack) {
  const engine::SaveSettings file("levelUpMany.sav", engine::SaveLocation::File, engine::SaveEncryption::None);
  std::vector<engine::Ref<engine::GameObject>> offered;
  // Twelve entries cycle through three templates, so each appears four times and duplicates must
  // survive. Indexes 10 and 11 have two digits, which would expose code that expects one.
  for (int i = 0; i < 12; ++i) offered.push_back(levelUp->gridBlockPrefabs[size_t(i) % 3]);
  levelUp->chosenBlockPrefabs = offered;
  levelUp->SaveState(file);
  levelUp->chosenBlockPrefabs.clear();
  levelUp->LoadState(file);
  EXPECT_EQ(levelUp->chosenBlockPrefabs, offered);
}

TEST_F(LevelUpTest, AMissingOrMalformedSaveLeavesNoOfferAndNoSpaces) {
  const engine::SaveSettings file("levelUpOther.sav", engine::SaveLocation::File, engine::SaveEncryption::None);
  levelUp->spacesSaved = 2;
  levelUp->chosenBlockPrefabs = {levelUp->gridBlockPrefabs[0]};
  // Nothing has been saved to this file yet. Loading resets the values in memory and does not keep
  // what was there before.
  levelUp->LoadState(file);
  EXPECT_EQ(levelUp->spacesSaved, 0);
  EXPECT_TRUE(levelUp->chosenBlockPrefabs.empty());

  // Stores text under the key where a number is expected, so the entry exists but cannot be read
  // as one.
  engine::SaveStore::Save("levelUpSpacesSaved", std::string("three"), file);
  // Capture begins before the load, since the message is logged during it.
  engine::LogCapture log;
  levelUp->LoadState(file);
  // An unreadable value counts as 0 and is reported in the log, and the load still returns
  // normally.
  EXPECT_EQ(levelUp->spacesSaved, 0);
  EXPECT_TRUE(log.Contains("could not read the saved spaces"));
}

}  // namespace
}  // namespace level_up_test
