// What a standard reward offers and how many offers may be taken, by hero, event and run
// property; and the prompt a pick shows for what may still be taken.
#include <gtest/gtest.h>

#include "backpack/grid_square.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "frontend/replacement_text.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using Hero = Character::CharacterName;
using EventType = DungeonEvent::DungeonEventType;
using Property = RunType::RunProperty;

class RewardCountsTest : public ::testing::Test {
 protected:
  RewardCountsTest() {
    // A real language is loaded so that the prompt has a text with a placeholder to fill, not just
    // its key.
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    run = managers->AddComponent<GameManager>();
    runTypes = managers->AddComponent<RunTypeManager>();
    hero = engine::GameObject::Create("Player")->AddComponent<Player>();
    engine::GameObject* prompt = engine::GameObject::Create("Prompt");
    run->promptText = prompt->AddComponent<engine::TextLabel>();
    // Sits on the same object as the label, because the tests reach the key through the label's
    // GetComponent.
    prompt->AddComponent<ReplacementText>();
    engine.RunFrames(1);
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  GameManager* run = nullptr;
  RunTypeManager* runTypes = nullptr;
  Player* hero = nullptr;
};

TEST_F(RewardCountsTest, OffersAndTakesByHeroEventAndExtraItems) {
  const struct {
    const char* name;
    Hero hero;
    EventType event;
    // Empty means the property is not added at all, which is different from adding it with a value
    // of 0.
    std::optional<int> extra;
    // The usual reward is 7 offers and 3 to take; Zodo gets 5 and 2, except after Vadivazi, where
    // the usual numbers apply. The extra changes only what may be taken: 3 + 2 = 5 and 3 + 1 = 4,
    // while 3 - 5 = -2 is raised to 1.
    int offered, mayTake;
  } cases[] = {
      {"any other hero", Hero::Dadod, EventType::Enemy, {}, 7, 3},
      {"two extra", Hero::VE8, EventType::Enemy, 2, 7, 5},
      {"five fewer, at least one", Hero::Dadod, EventType::Enemy, -5, 7, 1},
      {"Zodo", Hero::Zodo, EventType::Enemy, {}, 5, 2},
      {"Zodo after Vadivazi", Hero::Zodo, EventType::Vadivazi, {}, 7, 3},
      {"Zodo after Vadivazi, one extra", Hero::Zodo, EventType::Vadivazi, 1, 7, 4},
      {"Vadivazi counts only for Zodo", Hero::Vaduzur, EventType::Vadivazi, {}, 7, 3},
  };
  for (const auto& c : cases) {
    hero->characterName = c.hero;
    run->currentEventType = c.event;
    // Cleared before the optional property is added, so the extra of one row does not carry over
    // to the next.
    runTypes->runProperties.clear();
    if (c.extra) runTypes->runProperties.push_back(std::make_shared<Property>(Property::Type::getExtraItem, *c.extra));
    const GameManager::RewardCounts counts = run->StandardRewardCounts();
    EXPECT_EQ(counts.offered, c.offered) << c.name;
    EXPECT_EQ(counts.mayTake, c.mayTake) << c.name;
  }
}

TEST_F(RewardCountsTest, ThePromptSaysWhatMayStillBeTaken) {
  // With one item left to take, the prompt depends on whether something is still offered: here it
  // shows gm11, while an empty list would empty it.
  run->rewardHideList.emplace_back(engine::GameObject::Create("Offer"));
  // A total above zero marks a pick as open; with 0 the call to change the count would do nothing.
  run->totalNumOfItemsAllowedToTake = 1;
  const struct {
    int remaining;
    const char* key;
  } cases[] = {{-1, "gm9"}, {0, "gm9"}, {1, "gm11"}, {2, "gm10"}, {5, "gm10"}};
  for (const auto& c : cases) {
    run->numOfItemsAllowedToTake = c.remaining;
    // A change of 0 leaves the count alone and only redraws the prompt for the value just set.
    run->ChangeItemsAllowedToTake(0);
    EXPECT_EQ(run->promptText->GetComponent<ReplacementText>()->key, c.key) << c.remaining;
    // From two upwards the text names the number, so the placeholder /x must be replaced by it.
    // The other keys are checked by key alone.
    if (c.remaining >= 2) {
      EXPECT_NE(run->promptText->text().find(std::to_string(c.remaining)), std::string::npos) << run->promptText->text();
      EXPECT_EQ(run->promptText->text().find("/x"), std::string::npos);
    }
  }
  // Taking one lowers the count and the prompt follows; a language change redraws the count.
  run->numOfItemsAllowedToTake = 3;
  run->ChangeItemsAllowedToTake(-1);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 2);
  // The stored function fills in the current count when the text is redrawn. It must give 2, the
  // count after the item was taken, and not the 3 from before.
  const auto& redraw = run->promptText->GetComponent<ReplacementText>()->textPreprocessor;
  ASSERT_TRUE(redraw);
  EXPECT_EQ(redraw("left: /x"), "left: 2");
}

TEST_F(RewardCountsTest, OneLeftWithNothingOfferedEmptiesThePromptAndNoPickChangesNothing) {
  run->totalNumOfItemsAllowedToTake = 1;
  run->numOfItemsAllowedToTake = 1;
  // Old text makes it visible that the prompt is really emptied and was not blank from the start.
  run->promptText->SetText("old");
  run->ChangeItemsAllowedToTake(0);
  EXPECT_EQ(run->promptText->text(), "");
  EXPECT_EQ(run->promptText->GetComponent<ReplacementText>()->key, "");

  // With a total of 0 no pick is open, so the -1 must not bring the count down to -1.
  run->totalNumOfItemsAllowedToTake = 0;
  run->numOfItemsAllowedToTake = 0;
  run->ChangeItemsAllowedToTake(-1);
  EXPECT_EQ(run->numOfItemsAllowedToTake, 0) << "no pick is open";
}

TEST_F(RewardCountsTest, TheNextLevelWaitsWhenTheExperienceReachesItButNotForAPetHeroWithAFullBag) {
  auto definition = std::make_shared<Character>();
  // The argument of LevelReached is how many levels ahead to look, and the requirements add up: 4
  // for the first, 4 + 6 = 10 for the second, 4 + 6 + 8 = 18 for the third. An experience of 10
  // thus reaches the first two, equality included.
  definition->levelUps.resize(3);
  definition->levelUps[0].xpRequired = 4;
  definition->levelUps[1].xpRequired = 6;
  definition->levelUps[2].xpRequired = 8;
  hero->chosenCharacter = definition;
  hero->characterName = Hero::Dadod;
  hero->experience = 10;
  EXPECT_TRUE(run->LevelReached(0));
  EXPECT_TRUE(run->LevelReached(1)) << "4 and 6 make exactly 10";
  EXPECT_FALSE(run->LevelReached(2));
  // Index 2 is the end of the three entries, so there is no further level whatever the experience.
  hero->level = 2;  // the last level
  EXPECT_FALSE(run->LevelReached(0));

  // Back before the first level with the same experience, so the number of squares is all that can
  // stop Zuvizuvu below.
  hero->level = -1;
  hero->characterName = Hero::Zuvizuvu;
  for (int i = 0; i < 34; ++i) engine::GameObject::Create("Square")->AddComponent<GridSquare>();
  EXPECT_TRUE(run->LevelReached(0)) << "34 squares may still grow";
  engine::GameObject::Create("Square")->AddComponent<GridSquare>();
  EXPECT_FALSE(run->LevelReached(0)) << "35 never level up";
}

TEST(BattleGold, IncreaseGoldRaisesTheDrawRoundingHalfToEven) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  auto* runTypes = engine::GameObject::Create("RunTypes")->AddComponent<RunTypeManager>();
  // Checked before the property is added: without it the draw is paid unchanged.
  EXPECT_EQ(GameManager::BattleGold(5), 5);
  runTypes->runProperties.push_back(std::make_shared<Property>(Property::Type::increaseGold, 50));
  const struct {
    // With 50 percent more, 4 pays 6 and 6 pays 9 exactly, while 5 gives 7.5, which goes to the
    // even neighbour 8.
    int drawn, paid;
  } cases[] = {{4, 6}, {5, 8}, {6, 9}};
  for (const auto& c : cases) EXPECT_EQ(GameManager::BattleGold(c.drawn), c.paid) << c.drawn;
}

}  // namespace
