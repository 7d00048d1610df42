// The floor map of the scene "Game" on a small fixed floor: a first click on a room shows its
// card and the way there, a second sends the hero, who walks room by room or refuses with the
// reason; a pad confirm moves at once; the refusals of a move request come in their order.
#include <cctype>
#include <map>

#include "map_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/random_event_master.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/templates.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/text_label.h"
#include "run/curse_manager.h"
#include "run/item_spawner.h"

namespace scenario {
namespace {

using engine::GameObject;
using Type = DungeonEvent::DungeonEventType;

// Adds to MapScene the means to leave a room with the pointer and to read back what the map shows:
// the texts of the pop-ups and the length of the drawn way. OpenFloor puts column c at local x = c
// - 3, so the row "abcd" runs from -3 to 0 with the hero in a. The tests lay a floor, add events
// to its rooms, then ask for a move by click, by pad or by calling MoveTo.
class MapTravel : public MapScene {
 protected:
  /// The finger comes down on an empty part of the map: the cursor leaves the room.
  void TouchAway() {
    // The point must stay clear of every floor laid in these tests, or the touch would count as a
    // click on a room.
    input.PressPointer(Screen({4, 3}));
    engine.RunFrames(2);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  // Texts come in child order, so the last one belongs to the last child of the canvas. A pop-up
  // without a label still counts, as an empty string, and a missing canvas gives an empty list.
  [[nodiscard]] static std::vector<std::string> PopUps() {
    std::vector<std::string> texts;
    if (GameObject* canvas = GameObject::FindWithTag("FrontCanvas")) {
      for (engine::Transform* child : canvas->transform().children()) {
        if (!child->gameObject().name.starts_with("PopUp")) continue;
        const auto* label = child->gameObject().GetComponentInChildren<engine::TextLabel>();
        texts.push_back(label ? label->text() : "");
      }
    }
    return texts;
  }
  [[nodiscard]] static std::string Lower(std::string text) {
    // The cast is needed because std::tolower is undefined for negative values, which bytes
    // outside ASCII have where char is signed.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  [[nodiscard]] static int LinePoints() {
    GameObject* line = GameObject::Find("PointLine");
    // A missing line object gives -1, so a test that expects 0 also proves that the object exists
    // and has merely been emptied.
    return line ? line->GetComponent<engine::LineRenderer>()->positionCount() : -1;
  }

};

TEST_F(MapTravel, AFirstClickShowsTheCardAndTheWayASecondSendsTheHero) {
  OpenFloor({"abcd"});
  // The event is passable, so it gives the room a card without barring the hero's way.
  Event('c', Type::Chance, true);
  Click('c');
  EXPECT_EQ(rooms['c']->m_GetMouseDownNum, 1);
  ASSERT_TRUE(rooms['c']->previewCard) << "the card of the room's event";
  EXPECT_EQ(Lower(rooms['c']->previewCard->GetComponentInChildren<engine::TextLabel>()->text()),
            Lower(LangaugeManager::main->GetTextByKey("map4"))) << "a flavour row, as the card styles it";
  EXPECT_EQ(LinePoints(), 3) << "the rooms on the way, then the room itself";
  EXPECT_EQ(hero->position(), rooms['a']->position()) << "a first click only shows";

  TouchAway();
  EXPECT_EQ(rooms['c']->m_GetMouseDownNum, 0) << "the cursor left: the count starts again";
  EXPECT_FALSE(rooms['c']->previewCard);
  EXPECT_EQ(LinePoints(), 0);

  // The count went back to zero when the cursor left, so it takes two clicks again to send the
  // hero.
  Click('c');
  Click('c');
  // Read before waiting for the arrival: the line goes when the walk is ordered, not when it ends.
  EXPECT_EQ(LinePoints(), 0);
  ASSERT_TRUE(Arrived());
  EXPECT_EQ(hero->position(), rooms['c']->position());
}

TEST_F(MapTravel, ARoomTheHeroCannotReachDrawsNoLineAndIsRefusedOnTheSecondClick) {
  OpenFloor({"abcd"});
  Event('b', Type::Enemy, false);
  Event('c', Type::Chest, false);
  // The events were added after the floor was opened, so reach and sight are worked out again with
  // the fight in b in place.
  hero->FindReachableEvents();
  ASSERT_TRUE(rooms['c']->canBeSeenOnMap) << "sight enters one room past the fight";
  Click('c');
  EXPECT_EQ(LinePoints(), 0);
  EXPECT_EQ(rooms['c']->m_GetMouseDownNum, 1) << "it counts all the same";
  Click('c');
  // Comparing the whole list shows that the second click gave one refusal and that the first gave
  // none.
  EXPECT_EQ(PopUps(), std::vector<std::string>{LangaugeManager::main->GetTextByKey("gm39")});
  EXPECT_EQ(hero->position(), rooms['a']->position());
}

TEST_F(MapTravel, APadConfirmMovesAtOnceButNotToARoomThatCannotBeSeen) {
  // The dot leaves column 3 empty, so d has no neighbour and stays out of the hero's sight, while
  // b is right beside him.
  OpenFloor({"abc.d"});
  rooms['d']->OnPressStart("confirm", false);
  // A few frames give a wrongly accepted move time to start before it is ruled out.
  engine.RunFrames(5);
  EXPECT_FALSE(hero->isMoving) << "d is not seen: nothing";
  EXPECT_TRUE(PopUps().empty());
  rooms['b']->OnPressStart("confirm", false);
  EXPECT_FALSE(rooms['b']->previewCard);
  ASSERT_TRUE(Arrived());
  EXPECT_EQ(hero->position(), rooms['b']->position());
}

TEST_F(MapTravel, OneRequestPutsAwayEveryLooseCurseEvenWhenTheHeroRefuses) {
  OpenFloor({"ab"});
  // Two curses are laid out so that the last check can tell one request storing both from one
  // request storing a single curse.
  for (const char* name : {"Leaden Hex", "Rotten Luck"}) {
    Item2* curse = DebugItemManager::main->GetItem2ByName(name);
    ASSERT_NE(curse, nullptr) << name;
    ItemSpawner::InstantiateItemFree(&curse->gameObject());
  }
  engine.RunFrames(2);
  Event('a', Type::Enemy, false);  // the hero stands in a room that holds him
  // The store may already hold curses, so the checks are made against this count and not against
  // zero.
  const int before = CurseManager::Instance->CursesStored();
  rooms['b']->OnPressStart("confirm", false);
  engine.RunFrames(2);
  EXPECT_EQ(PopUps(), std::vector<std::string>{LangaugeManager::main->GetTextByKey("gm37b")});
  EXPECT_EQ(CurseManager::Instance->CursesStored(), before) << "a blocked room refuses before the curses";

  // The event made in room a is taken to be the room's first child. It is destroyed at once, so
  // that the request on the next line finds the hero free.
  engine::DestroyImmediate(&rooms['a']->transform().GetChild(0)->gameObject());
  rooms['b']->OnPressStart("confirm", false);
  engine.RunFrames(2);
  EXPECT_EQ(CurseManager::Instance->CursesStored(), before + 2);
}

// Each case sets up one reason, asks for the same move from a to c, checks the refusal and clears
// the reason again. The hero must not move in between, as the later cases and the final walk start
// from a.
TEST_F(MapTravel, AMoveRequestIsRefusedForTheFirstReasonThatHolds) {
  OpenFloor({"abc"});
  struct Case {
    const char* key;
    std::function<void()> make;
    std::function<void()> mend;
  };
  const auto text = [](const char* key) { return LangaugeManager::main->GetTextByKey(key); };
  // These live outside the table because the lambdas capture them by reference: make fills one and
  // the matching mend destroys what it holds.
  engine::Ref<GameObject> core;
  engine::Ref<GameObject> dialog;
  engine::Ref<GameObject> barring;
  const std::vector<Case> cases = {
      {"gmVE81",
       [&] {
         // A battle on as well: the core left outside is the first reason.
         flow->battlePhase = Phase::playerTurn;
         // With the battle phase set too, both gmVE81 and gm37 apply, so seeing gmVE81 proves that
         // it is tested first.
         core = ItemSpawner::InstantiateItemFree(&DebugItemManager::main->GetItem2ByName("Ember Core")->gameObject());
       },
       [&] {
         engine::DestroyImmediate(core.get());
         flow->battlePhase = Phase::outOfBattle;
       }},
      {"gm37", [&] { flow->battlePhase = Phase::playerTurn; }, [&] { flow->battlePhase = Phase::outOfBattle; }},
      {"gm38",
       [&] {
         dialog = GameObject::Create("Event Dialog");
         dialog->AddComponent<RandomEventMaster>();
       },
       [&] { engine::DestroyImmediate(dialog.get()); }},
      {"gm39", [&] { barring = &Event('b', Type::Enemy, false).gameObject(); },
       [&] { engine::DestroyImmediate(barring.get()); }},
  };
  for (const Case& c : cases) {
    c.make();
    const Vector2 to = rooms['c']->position();
    hero->MoveTo(to.x, to.y, rooms['c']);
    engine.RunFrames(2);
    // Pop-ups of earlier cases may still be on screen, so only the last is compared. With none at
    // all, the empty string fails against the expected text.
    EXPECT_EQ(PopUps().empty() ? "" : PopUps().back(), text(c.key)) << c.key;
    EXPECT_FALSE(hero->isMoving) << c.key;
    // The reason has to go before the next case, or it could hide the one tested there. The checks
    // above are EXPECT and not ASSERT, so a failure does not skip this step.
    c.mend();
  }

  // A dialog that has finished holds the hero no longer.
  GameObject* finished = GameObject::Create("Event Dialog");
  finished->AddComponent<RandomEventMaster>()->finished = true;
  // Earlier refusals may still be showing, so the walk is checked to add none instead of expecting
  // an empty list.
  const size_t refusals = PopUps().size();
  const Vector2 to = rooms['c']->position();
  hero->MoveTo(to.x, to.y, rooms['c']);
  ASSERT_TRUE(Arrived());
  EXPECT_EQ(hero->position(), to);
  EXPECT_EQ(PopUps().size(), refusals);
}

TEST_F(MapTravel, TheHerosFootprintsGoWithTheFloorTheyWereLeftOn) {
  OpenFloor({"abcd"});
  const auto footprints = [] {
    int count = 0;
    // The registry's list may hold null entries, which are skipped; each footprint adds one
    // because true converts to 1.
    for (const GameObject* object : engine::Registry().objects()) count += object && object->name.starts_with("Footprint");
    return count;
  };
  Click('d');
  Click('d');
  ASSERT_TRUE(Arrived());
  // Without this the final check for zero would also pass if the walk had left no footprints.
  ASSERT_GT(footprints(), 0) << "the walk left its steps on the map";

  // Both flags are set before L is pressed, the key this test uses to go on to the next floor.
  Singleton::Instance->developmentMode = true;
  Singleton::Instance->isTestingMode = true;
  input.PressKey(engine::KeyCode::L);
  engine.RunFrames(1);
  input.ReleaseKey(engine::KeyCode::L);
  engine.RunSeconds(4);
  EXPECT_EQ(footprints(), 0) << "the next floor's map starts clean";
}

}  // namespace
}  // namespace scenario
