// DungeonPlayer on a small fixed floor: the walking rule, what the hero sees and the fog edges,
// the walk itself with its speed, its stops and the timed events' count, and the shambler's
// waking and chase (DungeonVadivazi).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "frontend/tutorial_manager.h"
#include "map_floor.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "dungeon/dungeon_spawner.h"

namespace {

using engine::Vector2;
using map_test::MapFloor;
using Type = DungeonEvent::DungeonEventType;

// Builds floors from rows of letters, where a dot leaves a gap and neighbouring rooms stand one
// unit apart, and plays a hero on them in a headless engine. Path searches and FindReachableEvents
// are called directly and judged by what they return or mark on the rooms. Walks go through MoveTo
// and then need frames, because the steps, the countdown and the shamblers' moves happen while the
// engine runs. The last test builds random floors and checks sight and fog against slower
// reference functions. After a wall flag changes, the connections must be refreshed before a
// search is asked again.
class DungeonPlayerTest : public ::testing::Test {
 protected:
  /// Whether the walking rule finds a way between the two rooms.
  static bool Walkable(MapFloor& floor, char from, char to) {
    // The route itself is dropped; callers want the yes or no of the search.
    std::vector<Vector2> path;
    return PathFinding::FindPath(floor.At(from), floor.At(to), DungeonPlayer::AcceptableSpace, path);
  }
  /// Sends the hero and plays on until he has arrived.
  bool WalkTo(DungeonPlayer& hero, MapFloor& floor, char to) {
    const Vector2 at = floor.At(to);
    hero.MoveTo(at.x, at.y, &floor.Room(to));
    engine.RunFrames(1);
    // Standing still is not enough as the sign of arrival: isMoving can still be false just after
    // the order, and work may follow the last step. Waiting for the hero's coroutines as well
    // covers both ends. The result is false when the limit runs out, so callers assert it.
    return engine.RunUntil([&] { return !hero.isMoving && hero.runningCoroutineCount() == 0; }, 10);
  }
  static std::string Seen(MapFloor& floor, const std::string& names) {
    // Keeps the order of the names asked for: "abcd" with d hidden gives "abc.", which reads like
    // a row of the floor.
    std::string seen;
    for (char name : names) seen += floor.Room(name).canBeSeenOnMap ? name : '.';
    return seen;
  }

  // GoogleTest makes a new fixture for each test, so no floor or hero carries over in the engine,
  // and a MapFloor local to a test body is destroyed before it.
  engine::HeadlessEngine engine;
};

TEST_F(DungeonPlayerTest, APathMayEndInARoomThatBarsTheWayButNeverPassOne) {
  MapFloor floor({"abc"});
  // The chest starts out not passable, so b may be the last room of a path while c behind it stays
  // out of reach.
  DungeonEvent& chest = floor.Event('b', Type::Chest, false);
  EXPECT_TRUE(Walkable(floor, 'a', 'b'));
  EXPECT_FALSE(Walkable(floor, 'a', 'c'));
  chest.passable = true;
  EXPECT_TRUE(Walkable(floor, 'a', 'c'));
  floor.Room('b').rightBlocked = true;
  // The open sides are worked out from the wall flags, so they are recomputed before the search
  // runs again. The chest is passable by now, which leaves the wall as the one thing that can
  // close the way.
  MapFloor::RefreshConnections();
  EXPECT_FALSE(Walkable(floor, 'a', 'c')) << "a wall closes the passage";
}

TEST_F(DungeonPlayerTest, SightEntersTheFirstBarringRoomGoesOneFurtherThenOnlyStraightOn) {
  MapFloor floor({"..h..",
                  "abcde",
                  ".kg.."});
  floor.Event('b', Type::Enemy, false);
  DungeonEvent& hidden = floor.Event('g', Type::Chest, false);
  // The fog pieces come from a template held by the spawner, so this test needs a spawner with
  // roomFade filled in, although nothing is spawned.
  auto* spawner = engine::GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  engine::GameObject* fade = engine::Templates::Create("TestFade");
  fade->AddComponent<engine::SpriteRenderer>();
  spawner->roomFade = fade;
  DungeonPlayer& hero = floor.Hero('a');
  engine.RunFrames(1);

  hero.FindReachableEvents();
  // From a, sight enters b, whose enemy bars the way, and goes one room further to c and k. After
  // that it may only keep its direction: c leads on to d and e, while g and h would need a turn
  // and stay hidden.
  EXPECT_EQ(Seen(floor, "abcdekgh"), "abcdek..");
  EXPECT_FALSE(floor.Room('g').GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FLOAT_EQ(hidden.transform().localPosition().z, 1000) << "a hidden room's children stand back";
  EXPECT_FALSE(floor.Room('g').enabledInterface);
  // Fog is counted per open passage, not per hidden room: two rooms are hidden here, but g is
  // reached from two shown neighbours and so gets two pieces.
  EXPECT_EQ(hero.roomFades.size(), 3u) << "c up to h, c down to g, k right to g";

  // Before the tutorial is over the whole map shows, without fog.
  auto* tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  TutorialManager::main = tutorial;
  tutorial->tutorialSequence = TutorialManager::TutorialSequence::openMap;
  hero.FindReachableEvents();
  EXPECT_EQ(Seen(floor, "abcdekgh"), "abcdekgh");
  // With no hidden room left there is no border to draw, so the three pieces of the first call
  // must be gone and not merely added to.
  EXPECT_TRUE(hero.roomFades.empty());
  EXPECT_FLOAT_EQ(hidden.transform().localPosition().z, -1);
  // main is static and outlives this test, so a tutorial left in it would change what later tests
  // see. The checks above are EXPECTs, which do not end the test, so this line is reached even
  // when one fails.
  TutorialManager::main = nullptr;
}

TEST_F(DungeonPlayerTest, ATimedEventsRoomShowsWheneverAnyWayLeadsThere) {
  MapFloor floor({"abcd"});
  floor.Event('b', Type::Enemy, false);
  floor.Event('c', Type::Enemy, false);
  DungeonEvent& timed = floor.Event('d', Type::Chest, true);
  DungeonPlayer& hero = floor.Hero('a');
  engine.RunFrames(1);
  hero.FindReachableEvents();
  // Two barring rooms in a row stop sight: b is entered, c is the one room further, and d lies
  // behind it.
  EXPECT_EQ(Seen(floor, "abcd"), "abc.");
  // A turnsToExpire of -1 means no timer. Any other value lets d show through barred rooms, as
  // long as the passages connect.
  timed.turnsToExpire = 5;
  hero.FindReachableEvents();
  EXPECT_EQ(Seen(floor, "abcd"), "abcd");
}

TEST_F(DungeonPlayerTest, TheFigureWalksRoomByRoomAtItsSpeedAndStopsWhereTheWayIsBarred) {
  MapFloor floor({"abcd"});
  DungeonEvent& fight = floor.Event('c', Type::Enemy, false);
  DungeonPlayer& hero = floor.Hero('a');
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(hero.speedOfMovement, 4.8f);

  Vector2 to = floor.At('d');
  hero.MoveTo(to.x, to.y, &floor.Room('d'));
  // A refused order leaves room unset, so the next order starts from a hero that has no
  // destination.
  EXPECT_FALSE(hero.room) << "no way past the fight: refused";

  // The same fight does not stop a walk that ends in its own room.
  to = floor.At('c');
  hero.MoveTo(to.x, to.y, &floor.Room('c'));
  EXPECT_EQ(hero.room.get(), &floor.Room('c'));
  // The clock is read only once the figure moves, so any delay between the order and the first
  // step stays out of the measured time.
  ASSERT_TRUE(engine.RunUntil([&] { return hero.isMoving; }, 1));
  const float started = engine::Time::time();
  ASSERT_TRUE(engine.RunUntil([&] { return !hero.isMoving; }, 5));
  // Two units at 4.8 a second take about 0.417 seconds; the tolerance leaves room for whole
  // frames.
  EXPECT_NEAR(engine::Time::time() - started, 2 / 4.8f, 0.05f) << "two rooms at 4.8 units a second";
  EXPECT_EQ(hero.position(), floor.At('c'));
  // The fight starts after the figure has stopped, so a few more frames are needed before it can
  // be checked.
  engine.RunFrames(2);
  EXPECT_EQ(hero.dungeonEvent.get(), &fight) << "the fight of the room is started on arrival";
}

TEST_F(DungeonPlayerTest, TimedEventsLoseOnePerPointAfterTheFirstAndVanishAtZero) {
  MapFloor floor({"abcde"});
  DungeonEvent& soon = floor.Event('e', Type::Chest, true);
  soon.turnsToExpire = 3;
  DungeonEvent& later = floor.Event('b', Type::Chest, true);
  later.turnsToExpire = 4;
  // The Ref turns false once the event is destroyed. The plain reference soon must not be used
  // after the walk, since the object behind it is gone.
  engine::Ref<DungeonEvent> soonRef = &soon;
  DungeonPlayer& hero = floor.Hero('a');
  engine.RunFrames(1);
  // The path a, b, c, d has four points and the first is free, so three are counted: soon goes
  // from 3 to 0 and later from 4 to 1.
  ASSERT_TRUE(WalkTo(hero, floor, 'd'));
  EXPECT_FALSE(soonRef) << "three points after the first: gone, though the hero stands next to it";
  EXPECT_EQ(later.turnsToExpire, 1);
}

TEST_F(DungeonPlayerTest, ASleepingShamblerWakesInAnOpenStraightLineEvenThroughBarredRooms) {
  MapFloor floor({"abcde",
                  "f...."});
  floor.Event('c', Type::Enemy, false);
  DungeonVadivazi& shambler = floor.Shambler('e');
  // Without a sprite of its own here, the comparison at the end could pass with two empty
  // pointers.
  shambler.awakeSprite = std::make_shared<engine::Sprite>();
  DungeonPlayer& hero = floor.Hero('f');
  engine.RunFrames(1);
  // At f the hero stands below the row and has no straight line to e. Reaching a opens one along
  // the row, and the fight in c does not block it.
  ASSERT_TRUE(WalkTo(hero, floor, 'a'));
  EXPECT_FALSE(shambler.asleep);
  EXPECT_EQ(shambler.GetComponent<engine::SpriteRenderer>()->sprite, shambler.awakeSprite);
}

TEST_F(DungeonPlayerTest, AShamblerAroundACornerSleepsOn) {
  MapFloor floor({"abcde",
                  "f...."});
  DungeonVadivazi& shambler = floor.Shambler('e');
  // The hero starts in the shambler's row, so this also shows that standing there before the walk
  // does not wake it; at f there is a corner between them.
  DungeonPlayer& hero = floor.Hero('a');
  engine.RunFrames(1);
  ASSERT_TRUE(WalkTo(hero, floor, 'f'));
  EXPECT_TRUE(shambler.asleep);
}

TEST_F(DungeonPlayerTest, AShamblerNextToTheDestinationMovesInOnTheLastStepAndItsFightStarts) {
  MapFloor floor({"abcd"});
  DungeonVadivazi& shambler = floor.Shambler('d');
  shambler.asleep = false;
  DungeonPlayer& hero = floor.Hero('b');
  engine.RunFrames(1);
  ASSERT_TRUE(WalkTo(hero, floor, 'c'));
  // Which room a shambler is in is read from its parent transform, so moving in means being
  // reparented from d to c.
  EXPECT_EQ(shambler.transform().parent(), &floor.Room('c').transform());
  EXPECT_EQ(hero.dungeonEvent.get(), shambler.GetComponent<DungeonEvent>());
}

TEST_F(DungeonPlayerTest, AwakeShamblersCloseInOneRoomAfterEveryStep) {
  MapFloor floor({"abcdefg"});
  DungeonVadivazi& near = floor.Shambler('e');
  DungeonVadivazi& far = floor.Shambler('g');
  near.asleep = far.asleep = false;
  DungeonPlayer& hero = floor.Hero('a');
  engine.RunFrames(1);
  ASSERT_TRUE(WalkTo(hero, floor, 'b'));
  // WalkTo watches only the hero, so the shamblers get half a second more for their own moves.
  engine.RunSeconds(0.5f);
  EXPECT_EQ(near.transform().parent(), &floor.Room('d').transform());
  EXPECT_EQ(far.transform().parent(), &floor.Room('f').transform());
}

TEST_F(DungeonPlayerTest, AShamblerWithNoWayToTheHeroStaysAwake) {
  MapFloor floor({"ab.d"});
  DungeonVadivazi& shambler = floor.Shambler('d');
  shambler.asleep = false;
  DungeonPlayer& hero = floor.Hero('a');
  engine.RunFrames(1);
  ASSERT_TRUE(WalkTo(hero, floor, 'b'));
  EXPECT_EQ(shambler.transform().parent(), &floor.Room('d').transform());
  // The gap between b and d leaves no path. The shambler keeps its room and is not active, but the
  // failed search does not put it back to sleep.
  EXPECT_FALSE(shambler.active);
  EXPECT_FALSE(shambler.asleep);
}

/// What the hero saw when each room had its own path searches: the line of sight, then for a
/// timed event's room any connected way. One character a room of the list, 'o' seen.
std::string SeenBySearchesPerRoom(const DungeonPlayer& hero) {
  std::string seen;
  // The characters follow the order of GetAllRooms, and the test builds its own string from the
  // same list, so the two can be compared directly.
  for (DungeonRoom* room : DungeonRoom::GetAllRooms()) {
    std::vector<Vector2> path;
    bool visible = PathFinding::FindPath(hero.position(), room->position(), DungeonPlayer::AcceptableSpaceToSeeThrough, path);
    const auto* event = room->GetComponentInChildren<DungeonEvent>();
    // The second search runs only for a timed event's room that sight missed; it ignores barring
    // events but still needs open passages.
    if (!visible && event && event->turnsToExpire != -1) {
      visible = PathFinding::FindPath(hero.position(), room->position(), DungeonPlayer::AcceptableSpaceAnyRoom, path);
    }
    seen += visible ? 'o' : '.';
  }
  return seen;
}

/// Where the fog edges lie: on each hidden room next to a shown one that opens towards it.
std::vector<Vector2> FogEdgesBetweenEveryPair() {
  std::vector<Vector2> edges;
  const std::vector<DungeonRoom*> rooms = DungeonRoom::GetAllRooms();
  for (const DungeonRoom* seen : rooms) {
    if (!seen->canBeSeenOnMap) continue;
    const Vector2 r = seen->position();
    for (const DungeonRoom* hidden : rooms) {
      const Vector2 n = hidden->position();
      // Side neighbours are exactly one unit away, while a diagonal one is about 1.41 and drops
      // out here.
      if (hidden->canBeSeenOnMap || Vector2::Distance(r, n) > 1) continue;
      // The shown room must be open on the side where the hidden one lies. A hidden room beside
      // two shown ones is added twice, matching one piece of fog per passage.
      if ((seen->right && n.x > r.x + 0.5f) || (seen->left && n.x < r.x - 0.5f) || (seen->up && n.y > r.y + 0.5f) ||
          (seen->down && n.y < r.y - 0.5f)) {
        edges.push_back(n);
      }
    }
  }
  return edges;
}

TEST_F(DungeonPlayerTest, SightSeesOnEveryFloorWhatASearchPerRoomSaw) {
  auto* spawner = engine::GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  engine::GameObject* fade = engine::Templates::Create("TestFade");
  fade->AddComponent<engine::SpriteRenderer>();
  spawner->roomFade = fade;
  int seenRooms = 0, hiddenRooms = 0, fogEdges = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("floor " + std::to_string(seed));
    // Nine by six, most cells a room, some sides walled, events barring, letting through or timed.
    std::mt19937 random(seed);
    std::vector<std::string> rows(6, std::string(9, '.'));
    for (std::string& row : rows) {
      for (char& cell : row) cell = random() % 5 == 0 ? '.' : 'r';
    }
    // The hero's cell is forced to be a room, whatever the draw gave it.
    rows[3][4] = 'h';
    MapFloor floor(rows);
    for (DungeonRoom* room : DungeonRoom::GetAllRooms()) {
      // Left and up are enough to wall any passage, because a wall on one side closes it for both
      // rooms.
      room->leftBlocked = random() % 6 == 0;
      room->upBlocked = random() % 6 == 0;
      // The hero's room stays free of events, and about three in five of the others do too.
      if (room == &floor.Room('h') || random() % 5 >= 2) continue;
      DungeonEvent& event = floor.Event(*room, Type::Enemy, random() % 2 == 0);
      if (random() % 3 == 0) event.turnsToExpire = 3;
    }
    MapFloor::RefreshConnections();
    DungeonPlayer& hero = floor.Hero('h');
    engine.RunFrames(1);
    const std::string expected = SeenBySearchesPerRoom(hero);

    hero.FindReachableEvents();
    std::string seen;
    for (const DungeonRoom* room : DungeonRoom::GetAllRooms()) seen += room->canBeSeenOnMap ? 'o' : '.';
    EXPECT_EQ(seen, expected);
    std::vector<Vector2> fades;
    for (const auto& edge : hero.roomFades) {
      const engine::Vector3 at = edge->transform().position();
      fades.push_back({at.x, at.y});
    }
    // The reference reads canBeSeenOnMap, which the hero's call has just set, so it must run after
    // that call. The comparison includes the order: by shown room, then by hidden room.
    EXPECT_EQ(fades, FogEdgesBetweenEveryPair());

    seenRooms += int(std::count(seen.begin(), seen.end(), 'o'));
    hiddenRooms += int(std::count(seen.begin(), seen.end(), '.'));
    fogEdges += int(fades.size());
    // The rooms leave the shared list when destroyed, so the next seed does not search a mix of
    // two floors.
    for (DungeonRoom* room : DungeonRoom::GetAllRooms()) engine::DestroyImmediate(&room->gameObject());
    engine::DestroyImmediate(&hero.gameObject());
  }
  // These totals over the twelve floors keep the equality checks from passing on floors that are
  // nearly all seen or nearly all hidden.
  EXPECT_GT(seenRooms, 100) << "the floors show much of themselves";
  EXPECT_GT(hiddenRooms, 100) << "... and hide much";
  EXPECT_GT(fogEdges, 30) << "... and draw fog between the two";
}

}  // namespace
