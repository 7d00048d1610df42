// DungeonLevel: the holiday backdrop, the rules that let a run meet an enemy group, and the
// level a zone names.
#include <gtest/gtest.h>

#include "core/singleton.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "presentation/event_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Type = RunType::RunProperty::Type;
using Holiday = EventManager::EventType;
using Group = DungeonLevel::EnemyEncounter2;

// Sets up what a group's validity depends on: the chosen mission and story mode in Singleton, the
// active run properties, and the saved progress. There is no holiday manager at first; tests about
// holidays add one when they need it.
class DungeonLevelTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so the engine is already up when the
  // managers' object is created.
  DungeonLevelTest() {
    engine::GameObject* go = engine::GameObject::Create("Managers");
    state = go->AddComponent<Singleton>();
    runTypes = go->AddComponent<RunTypeManager>();
    go->AddComponent<MetaProgressSaveManager>();
    (void)RunTypeManager::Find();
  }

  // Replaces the active properties instead of adding to them, so a case in a loop does not inherit
  // those of the case before.
  void Activate(std::initializer_list<Type> kinds) {
    runTypes->runProperties.clear();
    for (const Type kind : kinds) runTypes->runProperties.push_back(std::make_shared<RunType::RunProperty>(kind));
  }

  static std::shared_ptr<Missions> Mission(const char* name) {
    auto mission = std::make_shared<Missions>();
    mission->name = name;
    return mission;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  Singleton* state = nullptr;
  RunTypeManager* runTypes = nullptr;
};

TEST_F(DungeonLevelTest, AGroupNeedsOneOfItsRequiredPropertiesAndNoneOfItsDisablingOnes) {
  // Required properties are alternatives: bossRush alone satisfies the pair noXP and bossRush. An
  // empty list demands nothing. In the last case the same active property is both required and
  // disabling, and the disabling side wins.
  const struct {
    std::vector<Type> required, disabling;
    std::initializer_list<Type> active;
    bool valid;
  } cases[] = {
      {{Type::noXP, Type::bossRush}, {}, {Type::bossRush}, true},
      {{Type::noXP, Type::bossRush}, {}, {}, false},
      {{}, {Type::finalRun}, {}, true},
      {{}, {Type::finalRun, Type::noXP}, {Type::noXP}, false},
      {{Type::noXP}, {Type::noXP}, {Type::noXP}, false},
  };
  for (const auto& c : cases) {
    Group group;
    group.requiredRunProperties = c.required;
    group.disablingRunProperties = c.disabling;
    Activate(c.active);
    EXPECT_EQ(group.IsValid(), c.valid) << c.required.size() << " required, " << c.disabling.size() << " disabling";
  }
}

TEST_F(DungeonLevelTest, MissionsListedByAGroupDecideWhereItIsOffered) {
  const auto crypt = Mission("Crypt Errand");
  const auto swamp = Mission("Swamp Errand");
  Group requiring;
  requiring.requiredMission = {crypt};
  Group excluding;
  excluding.excludedMission = {crypt};
  Group open;

  // With no mission chosen, a requirement cannot be met and an exclusion cannot apply, so the two
  // kinds of group give opposite answers.
  state->mission = nullptr;
  EXPECT_FALSE(requiring.IsValid()) << "no mission chosen";
  EXPECT_TRUE(excluding.IsValid());
  EXPECT_TRUE(open.IsValid());
  state->mission = crypt;
  EXPECT_TRUE(requiring.IsValid());
  EXPECT_FALSE(excluding.IsValid());
  state->mission = swamp;
  EXPECT_FALSE(requiring.IsValid());
  EXPECT_TRUE(excluding.IsValid());
  EXPECT_TRUE(open.IsValid());
}

TEST_F(DungeonLevelTest, StoryRulesHoldOnlyInStoryMode) {
  Group conditioned;
  MetaProgressSaveManager::MetaProgressCondition unmet;
  // The condition is not limited to story mode by its own flag, yet the group skips its whole list
  // of conditions outside that mode.
  unmet.storyModeOnly = false;
  // A new save has not reached this marker, so the condition stays unmet throughout and only the
  // mode changes between the checks.
  unmet.marker = MetaProgressSaveManager::Marker::townRaided;
  conditioned.storyModeConditions = {unmet};
  Group storyOnly;
  storyOnly.storyModeOnly = true;

  state->storyMode = false;
  EXPECT_TRUE(conditioned.IsValid()) << "unmet story conditions do not matter outside story mode";
  EXPECT_FALSE(storyOnly.IsValid());
  state->storyMode = true;
  EXPECT_FALSE(conditioned.IsValid());
  EXPECT_TRUE(storyOnly.IsValid());
}

TEST_F(DungeonLevelTest, AHolidayGroupIsMetOnlyDuringItsHoliday) {
  Group halloween;
  halloween.eventType = Holiday::Halloween;
  EXPECT_FALSE(halloween.IsValid()) << "no holiday manager: no holiday runs";
  // Created only after the first check, which needs a world with no manager at all. From here on
  // the running holiday decides, and a different one counts as little as none.
  auto* holiday = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  holiday->eventType = Holiday::Winter;
  EXPECT_FALSE(halloween.IsValid());
  holiday->eventType = Holiday::Halloween;
  EXPECT_TRUE(halloween.IsValid());
  EXPECT_TRUE(Group{}.IsValid()) << "None applies in every season";
}

TEST_F(DungeonLevelTest, TheBackdropOfTheRunningHolidayReplacesTheLevelsOwn) {
  DungeonLevel level;
  level.stageSprites.walls.resize(1);
  // Addresses are compared because the result is a reference into the level. The holiday entries
  // added later have equal contents, so comparing values could not tell which one was chosen.
  EXPECT_EQ(&level.GetStageSprites(), &level.stageSprites) << "no manager";

  auto* holiday = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  holiday->eventType = Holiday::Winter;
  EXPECT_EQ(&level.GetStageSprites(), &level.stageSprites) << "no holiday entries";
  level.eventSprites.resize(3);
  level.eventSprites[0].eventType = Holiday::Summer;
  // Two entries for Winter: the search goes from the front, and index 1 must win over index 2. The
  // Summer entry before them shows that the first entry is not simply taken.
  level.eventSprites[1].eventType = Holiday::Winter;
  level.eventSprites[2].eventType = Holiday::Winter;
  EXPECT_EQ(&level.GetStageSprites(), &level.eventSprites[1].stageSprites) << "the first of the holiday";
  holiday->eventType = Holiday::Halloween;
  EXPECT_EQ(&level.GetStageSprites(), &level.stageSprites) << "no entry of the holiday";
}

TEST_F(DungeonLevelTest, TheSpawnerHandsOutTheFirstLevelOfAZone) {
  auto* spawner = engine::GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  const auto first = std::make_shared<DungeonLevel>();
  first->zone = DungeonLevel::Zone::ice;
  // A copy, so both levels name the same zone and only their position in the list separates them.
  const auto second = std::make_shared<DungeonLevel>(*first);
  // The level in front keeps its default zone, so the search has to pass over it to reach `first`.
  spawner->dungeonLevels = {std::make_shared<DungeonLevel>(), first, second};
  EXPECT_EQ(spawner->GetDungeonLevel(DungeonLevel::Zone::ice), first);
  // A zone without a level gives null, which callers have to check for before using the result.
  EXPECT_EQ(spawner->GetDungeonLevel(DungeonLevel::Zone::magmaCore), nullptr);
  EXPECT_EQ(DungeonSpawner::main, spawner);
}

}  // namespace
