// The rewards after a won battle in the scene "Game", played through the mouse: the practice
// hammer wins against a rat in one blow, the banner and the after-battle button appear, and a
// press hands out gold and seven offered items below the backpack, of which three may be taken.
// The prompt counts down as offers are dropped into the bag, a fourth is refused, one taken back
// out raises the count again, and the finish button removes what was not taken.
#include <algorithm>
#include <set>

#include "battle_scene.h"
#include "combat/status.h"
#include "frontend/player_stats_display.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/log.h"
#include "platform/ui/text_label.h"
#include "backpack/grid_square.h"
#include "backpack/level_up_manager.h"
#include "practice_items.h"
#include "run/curse_manager.h"
#include "run/item_spawner.h"
#include "run/run_type_manager.h"

namespace scenario {
namespace {

using engine::Vector3;
using Phase = GameFlowManager::BattlePhase;
using InventoryPhase = GameManager::InventoryPhase;

class BattleRewards : public BattleScene {
 protected:
  /// A battle against one rat, won by the hammer's first blow; the catalogue offers only
  /// one-cell items, so that every offer fits any free square.
  void WinAgainstARat(const std::function<void()>& beforeTheBattle = {}) {
    PracticeItem("Practice Hammer", Item2::Effect::Type::Damage, 30, Item2::Effect::Target::enemy, {150, 150, 160, 255});
    Open({Character::CharacterName::Dadod, {"Rat"}}, {"Practice Hammer"});
    if (beforeTheBattle) beforeTheBattle();
    for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
      if (item && item->isStandard) item->isStandard = ItemMovement::GetSpacesNeededStatic(item->gameObject()) == 1;
    }
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    Tap(At(*Item("Practice Hammer")));
    engine::GameObject* use = MenuButton(ContextMenuButton::Type::useItem);
    ASSERT_NE(use, nullptr);
    ClickButton(*use);
    ASSERT_TRUE(engine.RunUntil([&] { return Won() && run->afterBattleButton->activeInHierarchy(); }, 10));
    engine.RunSeconds(1);
  }

  /// The offers lying below the backpack, in the order they were laid out.
  std::vector<ItemMovement*> Offers() const {
    std::vector<ItemMovement*> offers;
    for (const engine::Ref<engine::GameObject>& offer : run->rewardHideList) {
      if (offer) offers.push_back(offer->GetComponent<ItemMovement>());
    }
    return offers;
  }

  /// Where the offer returns to when dropped outside the bag: offers bounce a little above it.
  static Vector2 RestingPlace(const ItemMovement& offer) {
    const engine::Transform* parent = offer.transform().parent();
    return parent ? Vector2(parent->TransformPoint(offer.outOfInventoryPosition)) : Vector2(offer.outOfInventoryPosition);
  }

  std::string PromptKey() const { return run->promptText->GetComponent<ReplacementText>()->key; }
  std::string ButtonKey() const { return run->afterBattleButton->GetComponentInChildren<ReplacementText>(true)->key; }

  /// The floor the battle is fought on.
  void FightOn(DungeonLevel::Floor floor, DungeonLevel::Zone zone) {
    auto level = std::make_shared<DungeonLevel>();
    level->currentFloor = floor;
    level->zone = zone;
    run->dungeonLevel = level;
  }

  static void AddProperty(RunType::RunProperty::Type type, int value = 0) {
    RunTypeManager::Find()->runProperties.push_back(std::make_shared<RunType::RunProperty>(type, value));
  }

  std::vector<std::string> OfferNames() const {
    std::vector<std::string> names;
    for (const ItemMovement* offer : Offers()) names.push_back(offer->myItem->displayName);
    return names;
  }

  /// The free squares of the bag, top row first.
  std::vector<Vector2> FreeSquares() const {
    std::vector<Vector2> free;
    for (GridSquare* square : GridSquare::allGrids) {
      if (!square->containsItem) free.push_back(square->transform().position());
    }
    std::sort(free.begin(), free.end(), [](Vector2 a, Vector2 b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return free;
  }
};

TEST_F(BattleRewards, TheAfterBattleButtonHandsOutGoldAndAPickOfThreeAmongSevenOffers) {
  engine::LogCapture log;
  WinAgainstARat();
  EXPECT_EQ(run->announcements.back(), "gm12");
  EXPECT_FALSE(log.Contains("no state named")) << "the banner and the buttons play states their controllers have";
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::notInteractable);
  EXPECT_FALSE(run->buttonPressed);
  EXPECT_TRUE(run->rewardHideList.empty()) << "nothing is offered before the press";

  const int gold = run->goldAmount;
  ClickButton(*run->afterBattleButton);
  EXPECT_TRUE(run->buttonPressed);
  EXPECT_GE(run->goldAmount - gold, 4);
  EXPECT_LE(run->goldAmount - gold, 6);
  EXPECT_EQ(run->goldText->text(), std::to_string(run->goldAmount));
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::open);
  EXPECT_EQ(flow->battlePhase, Phase::outOfBattle);

  const std::vector<ItemMovement*> offers = Offers();
  ASSERT_EQ(offers.size(), 7u);
  const Vector2 places[] = {{-2, -1.4f}, {0, -1.4f}, {2, -1.4f}, {-3, -3}, {-1, -3}, {1, -3}, {3, -3}};
  for (size_t k = 0; k < offers.size(); ++k) {
    EXPECT_EQ(RestingPlace(*offers[k]), places[k]) << "offer " << k;
    EXPECT_EQ(At(*offers[k]).x, places[k].x);
    EXPECT_TRUE(offers[k]->returnsToOutOfInventoryPosition);
  }
  EXPECT_TRUE(run->limitedItemReorganize);
  EXPECT_EQ(run->totalNumOfItemsAllowedToTake, 3);
  EXPECT_EQ(PromptKey(), "gm10");
  EXPECT_NE(run->promptText->text().find('3'), std::string::npos) << run->promptText->text();
  EXPECT_TRUE(run->finishReorganizingButton->activeInHierarchy());
  EXPECT_EQ(run->finishReorganizingButton->GetComponentInChildren<ReplacementText>(true)->key, "gm8");
  EXPECT_TRUE(run->HideReward->activeInHierarchy());
  engine.RunSeconds(1);  // the curse replacement finds an empty pool

  const std::vector<Vector2> free = FreeSquares();
  ASSERT_GE(free.size(), 4u);
  DragAndDrop(At(*offers[0]), free[0]);
  DragAndDrop(At(*offers[1]), free[1]);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 1);
  EXPECT_EQ(PromptKey(), "gm11");
  DragAndDrop(At(*offers[2]), free[2]);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 0);
  EXPECT_EQ(PromptKey(), "gm9");
  EXPECT_TRUE(offers[0]->inGrid && offers[1]->inGrid && offers[2]->inGrid);

  // A fourth is refused: it goes back to its place below the bag.
  DragAndDrop(At(*offers[3]), free[3]);
  EXPECT_FALSE(offers[3]->inGrid);
  engine.RunSeconds(1);
  EXPECT_EQ(At(*offers[3]).x, places[3].x);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 0);

  // Taking one back out of the bag gives a pick back.
  DragAndDrop(At(*offers[2]), {6, -1});
  engine.RunSeconds(1);
  EXPECT_FALSE(offers[2]->inGrid);
  EXPECT_EQ(At(*offers[2]).x, places[2].x);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 1);
  EXPECT_EQ(PromptKey(), "gm11");

  const engine::Ref<ItemMovement> taken[] = {offers[0], offers[1]};
  std::vector<engine::Ref<ItemMovement>> left;
  for (size_t k = 2; k < offers.size(); ++k) left.emplace_back(offers[k]);
  ClickButton(*run->finishReorganizingButton);
  engine.RunSeconds(1);
  EXPECT_FALSE(run->limitedItemReorganize);
  EXPECT_EQ(run->totalNumOfItemsAllowedToTake, 0);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 0);
  for (const auto& offer : left) EXPECT_TRUE(!offer || offer->myItem->destroyed) << "untaken offers are removed";
  for (const auto& offer : taken) {
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->inGrid);
    EXPECT_FALSE(offer->returnsToOutOfInventoryPosition) << "a taken offer becomes an ordinary item";
  }
  EXPECT_FALSE(run->finishReorganizingButton->activeInHierarchy());
  EXPECT_FALSE(run->HideReward->activeInHierarchy());

  // Later presses hand out nothing more.
  const int goldAfter = run->goldAmount;
  run->AfterBattleButtonPressed();
  EXPECT_EQ(run->goldAmount, goldAfter);
}

TEST_F(BattleRewards, TheGoldOfFloorNineBringsUpTheRunsStatistics) {
  WinAgainstARat([&] { run->floor = 9; });
  ASSERT_EQ(engine::FindObjectOfType<PlayerStatsDisplay>(), nullptr);
  ClickButton(*run->afterBattleButton);
  engine.RunFrames(2);
  EXPECT_NE(engine::FindObjectOfType<PlayerStatsDisplay>(), nullptr) << "the quick run's statistics come up with its last gold";
}

TEST_F(BattleRewards, HiddenOffersAreRemovedWithTheOthersAndACurseAmongThemGoesBackToThePool) {
  WinAgainstARat();
  ClickButton(*run->afterBattleButton);
  std::vector<ItemMovement*> offers = Offers();
  ASSERT_EQ(offers.size(), 7u);
  // A pooled curse takes the place of the last offer.
  engine::GameObject* curse = ItemSpawner::InstantiateItemFree(&DebugItemManager::main->GetItem2ByName("Leaden Hex")->gameObject());
  CurseManager::Instance->AddCurse(*curse);
  run->ConsiderCurseReplacement(std::vector<engine::Ref<engine::GameObject>>{&offers[6]->gameObject()});
  engine.RunSeconds(1);
  EXPECT_TRUE(curse->activeSelf());
  EXPECT_TRUE(curse->GetComponent<ItemMovement>()->returnsToOutOfInventoryPosition);

  ClickButton(*run->HideReward);
  EXPECT_TRUE(run->isShowOrHide);
  EXPECT_EQ(run->txtHideReward->GetComponent<ReplacementText>()->key, "gm14aa");
  for (size_t k = 0; k < 6; ++k) EXPECT_FALSE(offers[k]->gameObject().activeSelf()) << "offer " << k;

  std::vector<engine::Ref<ItemMovement>> hidden(offers.begin(), offers.begin() + 6);
  run->FinishLimitedItemSelection();
  engine.RunSeconds(1);
  for (const auto& offer : hidden) EXPECT_TRUE(!offer || offer->myItem->destroyed) << "nothing stays behind hidden";
  EXPECT_EQ(CurseManager::Instance->CursesStored(), 1) << "the curse among the offers is back in the pool";
  EXPECT_EQ(run->curseText->text(), "1");
}

TEST_F(BattleRewards, ExperienceForTwoLevelsLevelsUpOnTheFirstTwoPressesAndHandsOutOnTheThird) {
  // Levels need 4 and then 6: the rat's 3 brings 7 up to exactly 10.
  WinAgainstARat([&] { hero->experience = 7; });
  EXPECT_EQ(ButtonKey(), "gm13");
  ClickButton(*run->afterBattleButton);
  EXPECT_EQ(hero->level, 0);
  EXPECT_EQ(ButtonKey(), "gm13") << "another level waits";
  ClickButton(*run->afterBattleButton);
  EXPECT_EQ(hero->level, 0) << "no press counts while the bag grows";
  LevelUpManager::main->EndLevelUp();  // the new squares are placed
  ClickButton(*run->afterBattleButton);
  EXPECT_EQ(hero->level, 1);
  EXPECT_EQ(ButtonKey(), "gm14");
  LevelUpManager::main->EndLevelUp();
  EXPECT_TRUE(run->rewardHideList.empty());
  ClickButton(*run->afterBattleButton);
  EXPECT_EQ(hero->level, 1);
  EXPECT_EQ(Offers().size(), 7u) << "the third press hands out";
}

TEST_F(BattleRewards, TheBossThatEndsTheRunGivesGoldButNoOfferAndNoLevelUp) {
  WinAgainstARat([&] {
    FightOn(DungeonLevel::Floor::boss, DungeonLevel::Zone::Chaos);
    hero->experience = 50;
  });
  EXPECT_EQ(ButtonKey(), "b7");
  const int gold = run->goldAmount;
  ClickButton(*run->afterBattleButton);
  EXPECT_GE(run->goldAmount - gold, 4);
  EXPECT_EQ(hero->level, -1);
  EXPECT_TRUE(Offers().empty());
  EXPECT_FALSE(run->limitedItemReorganize);
}

TEST_F(BattleRewards, ABossFloorOffersOneRelicOfEachGroupingAndOneMayBeTaken) {
  WinAgainstARat([&] { FightOn(DungeonLevel::Floor::boss, DungeonLevel::Zone::dungeon); });
  ClickButton(*run->afterBattleButton);
  // Relic2, relic3, then relic1 up to three, each a different relic.
  using Grouping = Item2::SpawnGrouping;
  const std::vector<ItemMovement*> offers = Offers();
  ASSERT_EQ(offers.size(), 3u);
  const Grouping expected[] = {Grouping::relic2, Grouping::relic3, Grouping::relic1};
  for (size_t k = 0; k < offers.size(); ++k) {
    const Item2& relic = *offers[k]->myItem;
    EXPECT_NE(std::find(relic.itemType.begin(), relic.itemType.end(), Item2::ItemType::Relic), relic.itemType.end());
    EXPECT_EQ(relic.spawnGroupings, std::vector{expected[k]}) << relic.displayName;
  }
  const std::vector<std::string> names = OfferNames();
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 3u);
  EXPECT_EQ(run->totalNumOfItemsAllowedToTake, 1);
  EXPECT_EQ(PromptKey(), "gm11");
}

TEST_F(BattleRewards, WithoutRelicsABossFloorGivesTheStandardRewardAndAChestRewardOpensNoPick) {
  WinAgainstARat([&] {
    FightOn(DungeonLevel::Floor::boss, DungeonLevel::Zone::dungeon);
    AddProperty(RunType::RunProperty::Type::noRelics);
  });
  ClickButton(*run->afterBattleButton);
  EXPECT_EQ(Offers().size(), 7u);
  EXPECT_EQ(run->totalNumOfItemsAllowedToTake, 3);
}

TEST_F(BattleRewards, AChestInPlaceOfTheItemsOpensNoPickAndShowsNoFinishButton) {
  WinAgainstARat([&] { AddProperty(RunType::RunProperty::Type::replaceItemGetWithChest); });
  ClickButton(*run->afterBattleButton);
  EXPECT_TRUE(Offers().empty());
  EXPECT_FALSE(run->limitedItemReorganize);
  EXPECT_EQ(run->totalNumOfItemsAllowedToTake, 0);
  EXPECT_FALSE(run->finishReorganizingButton->activeInHierarchy());
}

TEST_F(BattleRewards, ACursedHerosFirstPressOffersTheCurseChoiceAndClearsTheStatus) {
  WinAgainstARat();
  // As an enemy's curse intention leaves it.
  hero->stats->AddStatusEffect(StatusEffect::Type::curse, 1, Item2::Effect::MathematicalType::summative);
  ASSERT_GT(hero->stats->GetStatusEffectValue(StatusEffect::Type::curse), 0);
  ClickButton(*run->afterBattleButton);
  EXPECT_LT(hero->stats->GetStatusEffectValue(StatusEffect::Type::curse), 1);
  EXPECT_TRUE(Offers().empty()) << "the choice comes first";
  ClickButton(*run->afterBattleButton);
  EXPECT_EQ(Offers().size(), 7u);
}

}  // namespace
}  // namespace scenario
