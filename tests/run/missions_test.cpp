// Missions: the properties a run of a mission starts with, its levels, its title, and whether
// the way out of a floor leads on or ends the run.
#include <gtest/gtest.h>

#include "core/langauge_manager.h"
#include "dungeon/dungeon_level.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Property = RunType::RunProperty;
using Type = Property::Type;
using Marker = MetaProgressSaveManager::Marker;
using Condition = MetaProgressSaveManager::MetaProgressCondition;

// Fixture whose mission starts with one plain property, so in each test the conditional or
// story-lock kinds show up behind increaseGold in the list.
class MissionsTest : public ::testing::Test {
 protected:
  MissionsTest() {
    meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
    mission.name = "Crypt Errand";
    mission.runProperties = {Property(Type::increaseGold, 10)};
  }

  // Keeps order and duplicates, because the tests check both how often a property comes and where
  // it stands.
  [[nodiscard]] std::vector<Type> Kinds() const {
    std::vector<Type> kinds;
    for (const auto& record : mission.GetAllRunProperties()) kinds.push_back(record.type);
    return kinds;
  }

  // Switches storyModeOnly off so that the marker is what the condition is tested on.
  static Condition Has(Marker marker) {
    Condition condition;
    condition.storyModeOnly = false;
    condition.marker = marker;
    return condition;
  }
  static Missions::ConditionalRunProperty When(std::vector<Condition> conditions, Type kind) {
    Missions::ConditionalRunProperty conditional;
    conditional.conditions = std::move(conditions);
    conditional.runProperty = Property(kind);
    return conditional;
  }

  // Declared first, so it is built before the mission and destroyed after it.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  MetaProgressSaveManager* meta = nullptr;
  Missions mission;
};

TEST_F(MissionsTest, AConditionalPropertyComesOncePerConditionThatHoldsAndNeverWithoutConditions) {
  meta->AddMetaProgressMarker(Marker::backpackCollected);
  meta->AddMetaProgressMarker(Marker::townRaided);
  // With two markers set, the first entry has two conditions that hold and gives noXP twice. The
  // marker unlockedVE8 was not added, so bossRush gives nothing, and an empty condition list gives
  // nothing rather than counting as fulfilled. Together with the plain property that makes 1 + 2 +
  // 0 + 0 = 3 kinds.
  mission.conditionalRunProperties = {When({Has(Marker::backpackCollected), Has(Marker::townRaided)}, Type::noXP),
                                      When({Has(Marker::unlockedVE8)}, Type::bossRush), When({}, Type::noRelics)};
  EXPECT_EQ(Kinds(), (std::vector<Type>{Type::increaseGold, Type::noXP, Type::noXP}));
}

TEST_F(MissionsTest, AWonMissionPlayedAgainLocksStoryProgressFromTheSecondRunPlayed) {
  const struct {
    bool won;
    bool canBeRepeated;
    int runsPlayed;  // -1: the marker is absent
    // True only in the row that is won, not repeatable and has two runs played. The other rows
    // each break one of these: one run, no marker, not won, or repeatable.
    bool locked;
  } cases[] = {{true, false, 2, true},  {true, false, 1, false}, {true, false, -1, false},
               {false, false, 5, false}, {true, true, 5, false}};
  for (const auto& c : cases) {
    meta->missionsComplete.clear();
    if (c.won) meta->missionsComplete.push_back(mission.name);
    // Empties the markers, since the third case needs runsPlayed to be absent and not left over
    // from the case before.
    meta->SetMetaProgressTrackers({});
    if (c.runsPlayed >= 0) meta->AddMetaProgressMarker(Marker::runsPlayed, c.runsPlayed);
    mission.canBeRepeated = c.canBeRepeated;
    const std::vector<Type> kinds = Kinds();
    // Two kinds means the plain property plus the lock. Comparing the whole expression with
    // c.locked lets one line check both outcomes.
    EXPECT_EQ(kinds.size() == 2 && kinds[1] == Type::storyModeProgressDisabled, c.locked)
        << "won " << c.won << " repeatable " << c.canBeRepeated << " runs " << c.runsPlayed;
  }
}

TEST_F(MissionsTest, TheLevelOfAZoneAndTheTitle) {
  // Two separate objects, so index 1 can be told from index 0. Index 2 is one past the end and -1
  // lies before the start; both must give null instead of reading outside the list.
  mission.dungeonLevels = {std::make_shared<DungeonLevel>(), std::make_shared<DungeonLevel>()};
  EXPECT_EQ(mission.GetNextDungeonLevel(1), mission.dungeonLevels[1]);
  EXPECT_EQ(mission.GetNextDungeonLevel(2), nullptr);
  EXPECT_EQ(mission.GetNextDungeonLevel(-1), nullptr);

  // A language has to be chosen before the title is looked up, because the expected text is read
  // through LangaugeManager::main.
  engine::GameObject::Create("Language")->AddComponent<LangaugeManager>()->ChooseLanague(0);
  mission.runTypeLanguageKey = "rte1";
  const std::string title = LangaugeManager::main->GetTextByKey("rte1");
  EXPECT_EQ(mission.MissionTranslationName(), title);
  // With the number left at its default the title stands alone. Once set, it follows after a
  // space, sign included.
  mission.runTypeNumber = -1;
  EXPECT_EQ(mission.MissionTranslationName(), title + " -1");
  // Stringify gives the mission's own name, untouched by the translation key and the number.
  EXPECT_EQ(mission.Stringify(), "Crypt Errand");
}

TEST_F(MissionsTest, TheWayOutOfAFloorLeadsOnUnlessTheZoneEndsTheRun) {
  auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // IsNextLevel is static and takes no arguments, so what it judges by is set on these managers.
  auto* runTypes = run->gameObject().AddComponent<RunTypeManager>();
  auto* tutorial = run->gameObject().AddComponent<TutorialManager>();
  run->dungeonLevel = std::make_shared<DungeonLevel>();
  using Floor = DungeonLevel::Floor;
  using Play = TutorialManager::PlayType;
  const struct {
    int floor;
    int zoneNumber;
    Floor current;
    std::vector<Type> kinds;
    Play playType;
    // zoneNumber counts from 0, so runEndsAfterZone2 ends the run at the boss floor of zoneNumber
    // 1 but leads on at zoneNumber 0. On the second floor none of the three ending properties
    // stops the run. In the ve8Tutorial rows the intro floor ends it, while floors 1 and 3 lead
    // on.
    bool leadsOn;
  } cases[] = {
      {9, 2, Floor::boss, {Type::finalRun, Type::runEndsAfterZone3}, Play::release, true},
      {8, 2, Floor::boss, {Type::runEndsAfterZone3}, Play::release, false},
      {3, 0, Floor::boss, {Type::runEndsAfterZone1}, Play::release, false},
      {3, 0, Floor::boss, {Type::runEndsAfterZone2}, Play::release, true},
      {6, 1, Floor::boss, {Type::runEndsAfterZone2}, Play::release, false},
      {2, 0, Floor::second, {Type::runEndsAfterZone1, Type::runEndsAfterZone2, Type::runEndsAfterZone3},
       Play::release, true},
      {0, 0, Floor::intro, {}, Play::ve8Tutorial, false},
      {1, 0, Floor::first, {}, Play::ve8Tutorial, true},
      {3, 0, Floor::boss, {}, Play::ve8Tutorial, true},
  };
  for (const auto& c : cases) {
    run->floor = c.floor;
    run->zoneNumber = c.zoneNumber;
    run->dungeonLevel->currentFloor = c.current;
    tutorial->playType = c.playType;
    // Without this, an ending property of an earlier row would still be present in the later ones.
    runTypes->runProperties.clear();
    for (const Type kind : c.kinds) runTypes->runProperties.push_back(std::make_shared<Property>(kind));
    EXPECT_EQ(Missions::IsNextLevel(), c.leadsOn) << "floor " << c.floor << " zone " << c.zoneNumber;
  }
}

}  // namespace
