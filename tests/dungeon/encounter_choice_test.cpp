// DungeonSpawner's encounter and boss choice: the enemy groups of a fight, the weighted draw of
// a chance event and the boss chosen ahead of the level's last floor.
#include <gtest/gtest.h>

#include <set>

#include "combat/enemy.h"
#include "combat/player.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_encounter2.h"
#include "dungeon/event_npc.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "run/game_manager.h"

namespace {

using Floor = DungeonLevel::Floor;
using Hero = Character::CharacterName;
using Group = std::shared_ptr<DungeonLevel::EnemyEncounter2>;
using Event = std::shared_ptr<DungeonLevel::EventEncounter2>;
using Kind = DungeonSpawner::DungeonProperty::Type;

// Fills an empty level with enemy groups and chance events, then asks the spawner which may come
// and which one it draws. Groups are filtered by floor, elite flag and the heroes their enemies
// allow; events by their floors and by the hero and holiday set on their speaker. Groups and
// events are shared pointers, so the tests compare identity and not content. The filters depend on
// Player::main, which the fixture sets to a Dadod, and on the level's current floor, which tests
// set before asking.
class EncounterChoiceTest : public ::testing::Test {
 protected:
  EncounterChoiceTest() {
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    run = go->AddComponent<GameManager>();
    spawner = go->AddComponent<DungeonSpawner>();
    // Member initialisers run before this body, so level already exists and the run shares it with
    // the tests. Groups and events added later are seen by the spawner.
    run->dungeonLevel = level;
    Player::main = engine::Templates::Create("Hero")->AddComponent<Player>();
    Player::main->characterName = Hero::Dadod;
  }
  // Player::main is static, so it is cleared before the engine that owns the hero goes away.
  ~EncounterChoiceTest() override { Player::main = nullptr; }

  /// An enemy template of that name, for the heroes listed (every hero when none is).
  static engine::Ref<engine::GameObject> Enemy(const std::string& name, std::vector<Hero> heroes = {}) {
    engine::GameObject* root = engine::Templates::Create(name);
    // The leading colons are needed: inside the fixture the plain name Enemy means this helper and
    // hides the component class.
    root->AddComponent<::Enemy>()->validForCharacters = std::move(heroes);
    return root;
  }

  Group AddGroup(std::vector<engine::Ref<engine::GameObject>> enemies, Floor floor = Floor::all, bool elite = false) {
    auto group = std::make_shared<DungeonLevel::EnemyEncounter2>();
    group->enemiesInGroup = std::move(enemies);
    group->floor = floor;
    group->isElite = elite;
    // The level and the caller share the group, so a result of the spawner can be compared with
    // the returned pointer.
    level->enemyEncounters.push_back(group);
    return group;
  }

  Event AddEvent(std::vector<Floor> floors, float weight = 1) {
    auto event = std::make_shared<DungeonLevel::EventEncounter2>();
    engine::GameObject* root = engine::Templates::Create("Event" + std::to_string(level->eventEncounters.size()));
    // The speaker is a child of the event's root, so its restrictions have to be looked up in the
    // children.
    engine::GameObject::Create("Speaker", &root->transform())->AddComponent<EventNPC>();
    event->eventType = {root};
    event->floor = std::move(floors);
    event->weight = weight;
    level->eventEncounters.push_back(event);
    return event;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  std::shared_ptr<DungeonLevel> level = std::make_shared<DungeonLevel>();
  GameManager* run = nullptr;
  DungeonSpawner* spawner = nullptr;
};

TEST_F(EncounterChoiceTest, FightsOfAFloorGetDifferentGroupsUntilTheyRunOut) {
  level->currentFloor = Floor::second;
  const Group rats = AddGroup({Enemy("Cellar Rat")});
  const Group thieves = AddGroup({Enemy("Cellar Thief")}, Floor::second);
  const Group slimes = AddGroup({Enemy("Cellar Slime")});
  AddGroup({Enemy("Cellar Bat")}, Floor::third);
  AddGroup({Enemy("Cellar Ogre")}, Floor::all, true);
  // One member that is not valid for the hero rules out the whole group, although the rat in it
  // has no restriction. The bat falls out by its floor and the ogre by being elite, which leaves
  // three groups.
  AddGroup({Enemy("Cellar Rat 2"), Enemy("Cellar Cultist", {Hero::Zodo})});

  std::set<Group> drawn;
  for (int i = 0; i < 3; ++i) {
    const Group group = spawner->GetEnemyEncounter(false);
    // The test records the used group itself, as GetEnemyEncounter is called on its own here. With
    // that record, three draws must give three different groups.
    spawner->usedEnemyEncounters.push_back(group);
    drawn.insert(group);
  }
  EXPECT_EQ(drawn, (std::set<Group>{rats, thieves, slimes}));
  // With all three used, the draw falls back to the valid groups and still does not offer the
  // excluded ones.
  EXPECT_TRUE(drawn.contains(spawner->GetEnemyEncounter(false))) << "a fourth repeats one of the three";
  EXPECT_EQ(spawner->GetAllPossibleEnemyEncounters({}, true).size(), 1u) << "the elite group";
}

TEST_F(EncounterChoiceTest, WithNothingValidEveryGroupOfTheLevelMayCome) {
  const Group zodos = AddGroup({Enemy("Cellar Cultist", {Hero::Zodo})});
  EXPECT_TRUE(spawner->GetAllPossibleEnemyEncounters({}, false).empty());
  // The only group is not valid for Dadod, so the list above is empty; the draw then takes from
  // the whole level and does not return null.
  EXPECT_EQ(spawner->GetEnemyEncounter(false), zodos);
}

TEST_F(EncounterChoiceTest, TheWeightedDrawTakesTheFirstWhoseRunningSumReachesTheDraw) {
  // Weights of 1, 1 and 2 give running sums of 1, 2 and 4. A draw of 1.5 passes the first sum and
  // stops at the second event, while a draw of exactly 1 still belongs to the first.
  const std::vector<Event> events = {AddEvent({Floor::all}), AddEvent({Floor::all}), AddEvent({Floor::all}, 2)};
  const struct {
    float r;
    size_t chosen;
  } cases[] = {{0, 0}, {1, 0}, {1.5f, 1}, {2, 1}, {2.5f, 2}, {4, 2}, {9, 0}};
  for (const auto& c : cases) EXPECT_EQ(DungeonSpawner::ChooseByWeight(events, c.r), events[c.chosen]) << "r " << c.r;
}

TEST_F(EncounterChoiceTest, AnEventForAllFloorsSkipsTheBossFloorUnlessItListsTheBoss) {
  const Event everywhereButBoss = AddEvent({Floor::all});
  const Event everywhere = AddEvent({Floor::all, Floor::boss});
  const Event bossOnly = AddEvent({Floor::boss});
  for (const Floor floor : {Floor::intro, Floor::first, Floor::second, Floor::third, Floor::boss}) {
    level->currentFloor = floor;
    const auto offered = spawner->GetAllPossibleEventEncounters({});
    const auto has = [&](const Event& event) { return std::ranges::find(offered, event) != offered.end(); };
    // Floor::all covers intro to third; the boss floor has to be listed by name.
    EXPECT_EQ(has(everywhereButBoss), floor != Floor::boss) << int(floor);
    EXPECT_TRUE(has(everywhere)) << int(floor);
    EXPECT_EQ(has(bossOnly), floor == Floor::boss) << int(floor);
  }
}

TEST_F(EncounterChoiceTest, AnEventsSpeakerRestrictsItToItsHeroesAndHoliday) {
  const Event forZodo = AddEvent({Floor::all});
  // The restriction is written to the template's speaker after the event was added, and the filter
  // reads it when asked.
  forZodo->eventType[0]->GetComponentInChildren<EventNPC>(true)->validForCharacters = {Hero::Zodo};
  const Event winter = AddEvent({Floor::all});
  winter->eventType[0]->GetComponentInChildren<EventNPC>(true)->eventType = EventManager::EventType::Winter;
  const Event plain = AddEvent({Floor::all});
  level->currentFloor = Floor::first;
  // Of the three, the first is for another hero and the second for a holiday, so only plain is
  // left; excluding it as well empties the list.
  EXPECT_EQ(spawner->GetAllPossibleEventEncounters({}), (std::vector<Event>{plain}));
  EXPECT_EQ(spawner->GetAllPossibleEventEncounters({plain}), (std::vector<Event>{}));
  EXPECT_EQ(spawner->GetEventEncounter(), plain) << "the exclusions fall away before the whole list";
}

TEST_F(EncounterChoiceTest, TheBossIsChosenOnceMatchedByDisplayNameAndTakenByTheBossFight) {
  AddGroup({Enemy("Cellar Rat")});
  const Group king = AddGroup({Enemy("Cellar King")}, Floor::boss);
  // Only the king is listed for the boss floor, so the choice is certain and the rat group must
  // not be taken.
  spawner->SetBoss();
  EXPECT_EQ(spawner->GetDungeonPropertyString(Kind::chosenBoss), "Cellar King");
  // The stored text differs in case and carries a clone suffix. It still has to lead to the king
  // when the boss fight looks for its group.
  spawner->SetDungeonPropertyString(Kind::chosenBoss, "cellar king(Clone)");
  spawner->SetBoss();
  EXPECT_EQ(spawner->GetDungeonPropertyString(Kind::chosenBoss), "cellar king(Clone)") << "kept once chosen";

  level->currentFloor = Floor::boss;
  EXPECT_EQ(spawner->GetEnemyEncounter(false), king);
  // The boss fight uses the choice up, so the next SetBoss can choose afresh.
  EXPECT_EQ(spawner->GetDungeonPropertyString(Kind::chosenBoss), "");
}

TEST_F(EncounterChoiceTest, ABossTheBossFloorCannotOfferStaysChosen) {
  AddGroup({Enemy("Cellar King")}, Floor::boss);
  const Group zodos = AddGroup({Enemy("Cellar Lich", {Hero::Zodo})}, Floor::boss);
  // Passing a group sets the boss directly, without the check for the hero that the boss floor
  // makes later.
  spawner->SetBoss(zodos);
  level->currentFloor = Floor::boss;
  // The lich is for Zodo and the hero is Dadod, so the fight gets another group. The stored name
  // is cleared only when its group is really taken.
  EXPECT_NE(spawner->GetEnemyEncounter(false), zodos);
  EXPECT_EQ(spawner->GetDungeonPropertyString(Kind::chosenBoss), "Cellar Lich");
}

TEST_F(EncounterChoiceTest, ALevelWithoutBossesAndAnInvalidBossAreLoggedAndChangeNothing) {
  AddGroup({Enemy("Cellar Rat")});
  engine::LogCapture log;
  // The console is silenced because the errors below are expected; the capture still receives
  // them.
  engine::Debug::SetConsoleEnabled(false);
  spawner->SetBoss();
  spawner->SetBoss();
  // A group without enemies has no name to store, so it is refused and logged.
  spawner->SetBoss(std::make_shared<DungeonLevel::EnemyEncounter2>());
  engine::Debug::SetConsoleEnabled(true);
  // Each failed choice logs again, so two calls give two messages.
  EXPECT_EQ(log.Count("Could not choose a boss because the current dungeon level has no boss encounters."), 2);
  EXPECT_TRUE(log.Contains("SetBoss received an invalid boss encounter."));
  EXPECT_EQ(spawner->GetDungeonPropertyString(Kind::chosenBoss), "");
}

}  // namespace
