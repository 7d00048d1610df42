// DungeonEvent on a small fixed floor: its properties, the decisions of its start (the mimic
// mark, the click item's variant, the expiry count), playing once a visit, the cave-in and the
// removal of an expired event.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "combat/enemy.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/event_cant_point_pack_bag.h"
#include "map_floor.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using map_test::MapFloor;
using Property = DungeonEvent::EventProperty::Type;
using Type = DungeonEvent::DungeonEventType;

// Shared ground for the event tests. An event makes its decisions at its start, on the first frame
// after it is built, so a test sets type, properties and items first, calls RunFrames, and only
// then reads what was decided. Tests that need a run call Run; in the others `run` stays null.
class DungeonEventTest : public ::testing::Test {
 protected:
  // GameManager::main is a static that outlives the fixture, so it is cleared here before the
  // engine member and its objects go. The comparison leaves a director this fixture did not
  // install alone.
  ~DungeonEventTest() override {
    if (GameManager::main == run) GameManager::main = nullptr;
  }

  /// A run director on floor `floor` of a level playing `kind`; never started.
  GameManager& Run(int floor, DungeonLevel::Floor kind) {
    GameObject* director = GameObject::Create("GameManager");
    // The object is switched off before the component is added; in the other order the director
    // would join an active object and could begin its own start-up.
    director->SetActive(false);
    run = director->AddComponent<GameManager>();
    run->floor = floor;
    run->dungeonLevel = std::make_shared<DungeonLevel>();
    run->dungeonLevel->currentFloor = kind;
    // Installed by hand, because the events under test look the run up through this static.
    GameManager::main = run;
    return *run;
  }

  // The event has no room and hangs under no parent, which is enough for decisions that need no
  // map. The type is written after AddComponent, which is early enough because it is read at the
  // first frame or in Play.
  static DungeonEvent& LooseEvent(Type type) {
    auto* event = GameObject::Create("Event")->AddComponent<DungeonEvent>();
    event->dungeonEventType = type;
    return *event;
  }

  /// A timed event in the room with its number's text.
  static DungeonEvent& TimedEvent(MapFloor& floor, char room) {
    // The number has to be a child of the event before the first frame: nothing here assigns
    // `text`, yet the expiry tests read the label through it afterwards.
    DungeonEvent& timed = floor.Event(room, Type::Chest, false);
    GameObject* number = GameObject::Create("Number", &timed.transform());
    number->AddComponent<engine::TextLabel>();
    number->AddComponent<engine::WorldText>();
    // A marker, not a count: the start replaces it with a number of steps worked out from the
    // hero's distance.
    timed.turnsToExpire = DungeonEvent::kExpiresByDistance;
    return timed;
  }

  // Matches by prefix, so copies whose names carry a suffix count too. Templates are not counted:
  // a test that makes a "Figure" template and spawns nothing reads 0. Null entries of the registry
  // are skipped.
  static int Count(const std::string& name) {
    int n = 0;
    for (const GameObject* object : engine::Registry().objects()) n += object && object->name.starts_with(name);
    return n;
  }

  engine::HeadlessEngine engine;
  GameManager* run = nullptr;
};

TEST_F(DungeonEventTest, AddingAPropertyTwiceAddsTheValuesAndARemovedOneReadsMinusOne) {
  DungeonEvent& event = LooseEvent(Type::Chance);
  event.AddEventProperty(Property::cost, 3);
  event.AddEventProperty(Property::cost, 3);
  // Integers for the same kind accumulate in one entry: 3 and then 3 again give 6, with the list
  // still one long.
  EXPECT_EQ(event.GetEventPropertyValue(Property::cost), 6);
  EXPECT_EQ(event.eventProperties.size(), 1u);
  event.AddEventProperty(Property::randomSeed, std::vector<int>{2, 0});
  event.AddEventProperty(Property::randomSeed, std::vector<int>{1});
  ASSERT_NE(event.GetEventProperty(Property::randomSeed), nullptr);
  EXPECT_EQ(event.GetEventProperty(Property::randomSeed)->values, std::vector<int>{1}) << "a list replaces the list";
  // The value of a property that was given only a list reads 0, which keeps it apart from an
  // absent one, read as -1.
  EXPECT_EQ(event.GetEventPropertyValue(Property::randomSeed), 0);
  event.RemoveEventProperty(Property::cost);
  EXPECT_EQ(event.GetEventPropertyValue(Property::cost), -1);
  // The null pointer is the unambiguous sign of absence; the -1 above could equally be a stored
  // value.
  EXPECT_EQ(event.GetEventProperty(Property::cost), nullptr);
  EXPECT_FALSE(event.IsFinished());
  event.FinishEvent();
  event.FinishEvent();
  EXPECT_TRUE(event.IsFinished());
  // Two entries remain: the seed list and the mark of being finished. The second FinishEvent added
  // no further entry, and cost is gone.
  EXPECT_EQ(event.eventProperties.size(), 2u);
}

TEST_F(DungeonEventTest, FinishingMakesTheExitInTheEventsRoom) {
  MapFloor floor({"a"});
  DungeonEvent& event = floor.Event('a', Type::Chest, false);
  GameObject* exit = engine::Templates::Create("TestExit");
  event.exitPrefab = exit;
  event.FinishEvent();
  // The event itself is child 0 and stays in the room when it finishes; the exit is added behind
  // it as child 1.
  ASSERT_EQ(floor.Room('a').transform().childCount(), 2);
  EXPECT_TRUE(floor.Room('a').transform().GetChild(1)->gameObject().name.starts_with("TestExit"));
}

// One floor and whether a chest there is rolled at all. `marked` does not mean that the chest is a
// mimic: a rolled chest carries the property whether the roll hit or missed.
struct MimicCase {
  int floor;
  DungeonLevel::Floor kind;
  bool marked;
};

class MimicMark : public DungeonEventTest, public testing::WithParamInterface<MimicCase> {};

TEST_P(MimicMark, ComesOnlyOffTheFirstFloorAndOffBossFloors) {
  Run(GetParam().floor, GetParam().kind);
  int mimics = 0;
  for (int seed = 0; seed < 40; ++seed) {
    // Seeded before the chest starts, since the roll happens in the frame below. Forty fixed seeds
    // make the outcome repeatable, so the check for at least one mimic cannot fail now and then by
    // luck.
    engine::Random::InitState(seed);
    DungeonEvent& chest = LooseEvent(Type::Chest);
    engine.RunFrames(1);
    const int mark = chest.GetEventPropertyValue(Property::mimic);
    // Without a roll the property must be missing altogether; a stored miss would also be wrong
    // here.
    if (!GetParam().marked) {
      EXPECT_EQ(chest.GetEventProperty(Property::mimic), nullptr);
      continue;
    }
    // A hit is stored as 1 and a miss as -999, so a miss is remembered too and can be told from a
    // chest that was never rolled.
    EXPECT_TRUE(mark == 1 || mark == -999) << mark;
    mimics += mark == 1;
  }
  if (GetParam().marked) {
    EXPECT_GT(mimics, 0) << "one chest in ten or so";
  }
}

// Floor 0 is ruled out by its number and floor 2 by being a boss floor; floor 1 of kind second is
// the ordinary case that does roll.
INSTANTIATE_TEST_SUITE_P(Floors, MimicMark,
                         testing::Values(MimicCase{0, DungeonLevel::Floor::first, false},
                                         MimicCase{2, DungeonLevel::Floor::boss, false},
                                         MimicCase{1, DungeonLevel::Floor::second, true}));

TEST_F(DungeonEventTest, AChestRestoredWithoutAMimicIsNeverRolledAgain) {
  Run(3, DungeonLevel::Floor::second);
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    DungeonEvent& chest = LooseEvent(Type::Chest);
    // Stands for a saved property put back before the start runs. Added integers sum up, so a
    // second roll added on top would read -998 or -1998 and fail the exact comparison below.
    chest.AddEventProperty(Property::mimic, -999);
    engine.RunFrames(1);
    ASSERT_EQ(chest.GetEventPropertyValue(Property::mimic), -999);
  }
}

TEST_F(DungeonEventTest, TheFloorsClickItemsTakeDifferentVariantsUntilAllAreUsed) {
  // The list of used variants is static and shared by every click item, so entries left by an
  // earlier test would change which variants are still free.
  DungeonEvent::simpleClicks.clear();
  std::vector<GameObject*> looks;
  for (int i = 0; i < 3; ++i) looks.push_back(engine::Templates::Create("Look" + std::to_string(i)));
  std::vector<int> variants;
  for (int i = 0; i < 4; ++i) {
    DungeonEvent& click = LooseEvent(Type::SimpleClickItem);
    // Each item is offered the same three looks; its start picks an index no earlier item has used
    // and cuts the list down to that one look.
    click.itemsToSpawn = {looks[0], looks[1], looks[2]};
    engine.RunFrames(1);
    const int c = click.GetEventPropertyValue(Property::SimpleClickItem);
    variants.push_back(c);
    ASSERT_EQ(click.itemsToSpawn.size(), 1u);
    // The stored property is the index into the original list of three, not into the shortened
    // list, where the pick now sits at 0.
    EXPECT_EQ(click.itemsToSpawn[0].get(), looks[size_t(c)]);
  }
  std::vector<int> firstThree(variants.begin(), variants.begin() + 3);
  // The order of the draws is random; only the fact that the first three cover 0, 1 and 2 without
  // a repeat is fixed.
  std::ranges::sort(firstThree);
  EXPECT_EQ(firstThree, (std::vector<int>{0, 1, 2}));
  // With 0, 1 and 2 all used, the fourth item empties the shared list before drawing, so
  // afterwards it holds that one index alone.
  EXPECT_EQ(DungeonEvent::simpleClicks, std::vector<int>{variants[3]}) << "the fourth starts the list again";
}

TEST_F(DungeonEventTest, ExpiryByDistanceCountsTheWayToTheHeroAndAFifthMore) {
  MapFloor floor({"abcdefghijk"});
  floor.Hero('k');
  std::vector<Vector2> path;
  ASSERT_TRUE(PathFinding::FindPath(floor.At('a'), floor.At('k'), DungeonPlayer::AcceptableSpaceAnyRoom, path));
  // Eleven rooms in a row make ten steps from 'a' to 'k'. The expected counts further down rest on
  // this length, hence the hard assertion.
  ASSERT_EQ(path.size(), 10u);
  std::set<int> seen;
  for (int seed = 0; seed < 30; ++seed) {
    engine::Random::InitState(seed);
    DungeonEvent& timed = TimedEvent(floor, 'a');
    engine.RunFrames(3);
    seen.insert(timed.turnsToExpire);
    EXPECT_EQ(timed.text->label()->text(), std::to_string(timed.turnsToExpire));
    // Destroyed at once, not at the end of a frame, so the room is free before the next seed puts
    // a new event into it.
    engine::DestroyImmediate(&timed.gameObject());
  }
  // Ten steps and a fifth more make 12, and a random 3 to 5 on top gives 15 to 17. Comparing whole
  // sets demands that all three values turn up within the thirty seeds and that nothing else does.
  EXPECT_EQ(seen, (std::set<int>{15, 16, 17}));
}

TEST_F(DungeonEventTest, ExpiryByDistanceWithNoWayToTheHeroLastsThreeToFiveSteps) {
  // The gap cuts the row in two, so no path is found. A way of length 0 leaves just the random 3
  // to 5, which also shows that a failed search does not expire the event at once.
  MapFloor floor({"a.b"});
  floor.Hero('b');
  DungeonEvent& timed = TimedEvent(floor, 'a');
  engine.RunFrames(3);
  EXPECT_GE(timed.turnsToExpire, 3);
  EXPECT_LE(timed.turnsToExpire, 5);
}

TEST_F(DungeonEventTest, PlayingTwiceInOneVisitMakesItsObjectOnceAndArrivingAnywhereAllowsItAgain) {
  MapFloor floor({"ab"});
  DungeonPlayer& hero = floor.Hero('a');
  GameObject* figure = engine::Templates::Create("Figure");
  DungeonEvent& event = floor.Event('b', Type::Chance, false);
  event.itemsToSpawn = {figure};
  engine.RunFrames(1);
  event.Play();
  // The first Play added the `open` property; the second finds it and returns without making
  // another figure.
  event.Play();
  EXPECT_EQ(Count("Figure"), 1);
  // The value is 0, so it is the presence of `open` that blocks a replay. Code that tests the
  // value for being non-zero would miss it.
  EXPECT_EQ(event.GetEventPropertyValue(Property::open), 0);
  // The hero stands in 'a' and the event in 'b': arriving in any room clears `open`, not only
  // arriving in the event's own.
  hero.Arrive();
  EXPECT_EQ(event.GetEventProperty(Property::open), nullptr);
  event.Play();
  EXPECT_EQ(Count("Figure"), 2);
}

TEST_F(DungeonEventTest, AFightOfOneFigureThatIsNoEnemyPlaysAsAChanceEventForGood) {
  GameObject* figure = engine::Templates::Create("Figure");
  GameObject* rat = engine::Templates::Create("Rat");
  rat->AddComponent<Enemy>();
  // A fight whose single item has no Enemy component. Play changes its type to Chance and spawns
  // the figure as a chance event would; the change is written to the event and lasts.
  DungeonEvent& odd = LooseEvent(Type::Enemy);
  odd.itemsToSpawn = {figure};
  // The counterpart with a real Enemy, which keeps its type, so the switch depends on the
  // component and not on there being one item.
  DungeonEvent& fight = LooseEvent(Type::Enemy);
  fight.itemsToSpawn = {rat};
  engine.RunFrames(1);
  odd.Play();
  fight.Play();
  EXPECT_EQ(odd.dungeonEventType, Type::Chance);
  EXPECT_FALSE(odd.IsFinished()) << "an event object finishes by itself";
  EXPECT_EQ(Count("Figure"), 1);
  EXPECT_EQ(fight.dungeonEventType, Type::Enemy);
  EXPECT_TRUE(fight.IsFinished()) << "a fight is finished as it starts";
}

TEST_F(DungeonEventTest, AFightsFiguresStandInARowLeftwardFromTheSpawnOnTheGround) {
  Run(1, DungeonLevel::Floor::first);
  GameObject* spawn = GameObject::Create("Spawn");
  // Only the x of 9 is used. The y of -3 differs from the expected height on purpose, so a fight
  // that took its height from the spawn would be noticed.
  spawn->transform().SetPosition({9, -3, 0});
  run->spawnPosition = &spawn->transform();
  GameObject* rat = engine::Templates::Create("Rat");
  rat->AddComponent<Enemy>();
  // The size of the collider drives the layout: its width of 2 is the step between figures and
  // half its height of 3 lifts each one off the ground.
  rat->AddComponent<engine::BoxCollider2D>()->SetSize({2, 3});
  DungeonEvent& fight = LooseEvent(Type::Enemy);
  fight.itemsToSpawn = {rat, rat};
  engine.RunFrames(1);
  fight.Play();
  std::vector<engine::Vector3> at;
  for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>()) at.push_back(enemy->transform().localPosition());
  // The ground lies at -4.8, so a figure of height 3 has its centre at 1.5 - 4.8 = -3.3. The first
  // stands at x 9 and the second one width further left, at 7. Both get z 1.
  EXPECT_EQ(at, (std::vector<engine::Vector3>{{9, 1.5f - 4.8f, 1}, {7, 1.5f - 4.8f, 1}}));
  EXPECT_EQ(run->currentEventType, Type::Enemy);
}

TEST_F(DungeonEventTest, KindsWithoutAPathOnlyGainOpen) {
  GameObject* figure = engine::Templates::Create("Figure");
  // No frame runs between building and playing, so no start has added anything and the single
  // property counted below comes from Play alone.
  for (Type type : {Type::Elite, Type::ExitAlternate, Type::CaveIn}) {
    DungeonEvent& event = LooseEvent(type);
    event.itemsToSpawn = {figure};
    event.Play();
    EXPECT_EQ(event.eventProperties.size(), 1u);
    EXPECT_EQ(event.GetEventPropertyValue(Property::open), 0);
  }
  EXPECT_EQ(Count("Figure"), 0);
}

// `direction` is the way the hero walks through, and `blocked` is a pointer to the flag of the
// side expected to close, null where nothing collapses.
struct CaveInCase {
  Vector2 direction;
  bool collapses;
  bool DungeonRoom::*blocked;
};

class CaveIn : public DungeonEventTest, public testing::WithParamInterface<CaveInCase> {};

TEST_P(CaveIn, CollapsesWalkedAlongItsAxisAndBlocksTheSideEntered) {
  MapFloor floor({"abc"});
  floor.Hero('a');
  DungeonEvent& caveIn = floor.Event('b', Type::CaveIn, true);
  // The axis is horizontal. Its sign does not matter for collapsing, as walking along {1, 0} and
  // {-1, 0} both bring it down, while {0, 1} and {0, -1} pass freely.
  caveIn.caveIn = {1, 0};
  engine.RunFrames(1);
  caveIn.Pass(GetParam().direction);
  DungeonRoom& room = floor.Room('b');
  EXPECT_EQ(caveIn.IsFinished(), GetParam().collapses);
  for (bool DungeonRoom::*side : {&DungeonRoom::leftBlocked, &DungeonRoom::rightBlocked, &DungeonRoom::upBlocked,
                                  &DungeonRoom::downBlocked}) {
    // All four sides are compared, so a collapse that blocks the wrong side or more than one fails
    // as well. Walking right, {1, 0}, means coming in from the left, and leftBlocked is the one
    // flag set.
    EXPECT_EQ(room.*side, GetParam().collapses && side == GetParam().blocked);
  }
  if (GetParam().collapses) {
    // The middle room began with a neighbour on both sides; after the collapse at least one of the
    // two passages must be gone.
    EXPECT_FALSE(room.left && room.right) << "the map's passages follow the new wall";
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, CaveIn,
                         testing::Values(CaveInCase{{0, 1}, false, nullptr}, CaveInCase{{0, -1}, false, nullptr},
                                         CaveInCase{{1, 0}, true, &DungeonRoom::leftBlocked},
                                         CaveInCase{{-1, 0}, true, &DungeonRoom::rightBlocked}));

TEST_F(DungeonEventTest, AnExpiredEventBurstsAndLeavesItsRoomToTheHerosSight) {
  MapFloor floor({"ab"});
  DungeonPlayer& hero = floor.Hero('a');
  DungeonEvent& timed = floor.Event('b', Type::Chest, false);
  GameObject* burst = engine::Templates::Create("Burst");
  timed.destroyParticles = burst;
  timed.turnsToExpire = 1;
  engine.RunFrames(1);
  hero.FindReachableEvents();
  // Removal is spread over two moments: the counter, the burst and the renewed sight are there as
  // soon as the call returns, while the event object itself lasts until the next frame.
  timed.DestroyWithParticles();
  EXPECT_EQ(timed.turnsToExpire, -1);
  EXPECT_EQ(Count("Burst"), 1);
  EXPECT_TRUE(floor.Room('b').canBeSeenOnMap) << "the hero's sight is asked again for its room";
  // Taken while the event still exists; the reference turns false once the object is destroyed,
  // where a plain pointer would dangle.
  engine::Ref<DungeonEvent> gone = &timed;
  engine.RunFrames(1);
  EXPECT_FALSE(gone);
}

TEST_F(DungeonEventTest, AnEventThatCannotPointAtThePackSetsTheRunsFlagWhileItStands) {
  Run(1, DungeonLevel::Floor::first);
  GameObject* figure = GameObject::Create("Figure");
  figure->AddComponent<EventCantPointPackBag>();
  // Adding the component is not enough: the flag is raised when the component starts, in the frame
  // that follows.
  EXPECT_FALSE(run->isEventCantPoint);
  engine.RunFrames(1);
  EXPECT_TRUE(run->isEventCantPoint);
  // Destruction is deferred to the frame, which is where the component goes and the run's flag is
  // lowered again.
  engine::Destroy(figure);
  engine.RunFrames(1);
  EXPECT_FALSE(run->isEventCantPoint);
}

TEST_F(DungeonEventTest, AnUnfinishedFightOrEliteIsAFightLeftOnTheFloor) {
  GameManager& director = Run(2, DungeonLevel::Floor::boss);
  DungeonEvent& chest = LooseEvent(Type::Chest);
  // An unfinished chest is on the floor, yet it is no fight and does not count.
  EXPECT_FALSE(director.EnemiesInDungeon());
  DungeonEvent& elite = LooseEvent(Type::Elite);
  DungeonEvent& fight = LooseEvent(Type::Enemy);
  EXPECT_TRUE(director.EnemiesInDungeon());
  elite.FinishEvent();
  // One of the two fights is done and the other still holds the answer at true, so every
  // unfinished one has to be finished before it turns false.
  EXPECT_TRUE(director.EnemiesInDungeon());
  fight.FinishEvent();
  EXPECT_FALSE(director.EnemiesInDungeon());
  chest.gameObject().SetActive(false);
  EXPECT_FALSE(director.EnemiesInDungeon());
}

}  // namespace
