// Rooms' events in the scene "Game": the hero is sent into a room by two clicks on it, and on
// arrival its event plays: a mini-game's dialog opens over the run screen with the room's event,
// a click item stands beside the hero for the player to click; each plays again on a later visit
// until it is done, and a mini-game left unfinished does not hold him in its room.
#include "dungeon/random_event_master.h"
#include "items/item2.h"
#include "dungeon/simple_click_item.h"
#include "dungeon/wheel_master.h"
#include "map_scene.h"
#include "platform/ui/ui_template_reader.h"
#include "platform/util/random.h"

namespace scenario {
namespace {

using Property = DungeonEvent::EventProperty::Type;

class RoomEvents : public MapScene {
 protected:
  /// The room's event made from its template, as the floor's placement makes it.
  DungeonEvent& PlaceEvent(char room, const std::string& name) {
    engine::Transform& holder = rooms.at(room)->transform();
    GameObject* made = engine::Instantiate(name, holder.position() + engine::Vector3{0, 0, -1}, 0, &holder);
    engine.RunFrames(1);
    return *made->GetComponent<DungeonEvent>();
  }

  /// Two clicks on the room and the walk there.
  bool TravelTo(char room) {
    Click(room);
    Click(room);
    return Arrived();
  }

  static RandomEventMaster* Dialog() { return engine::FindObjectOfType<RandomEventMaster>(); }
};

TEST_F(RoomEvents, TheHeroWalksIntoTheWheelsRoomAndItsDialogOpensWithTheRoomsEvent) {
  engine::Random::InitState(7);
  OpenFloor({"abc"});
  DungeonEvent& wheelRoom = PlaceEvent('c', "WheelRoom");
  ASSERT_EQ(Dialog(), nullptr);
  ASSERT_TRUE(TravelTo('c'));
  EXPECT_EQ(hero->position(), rooms['c']->position());

  RandomEventMaster* dialog = Dialog();
  ASSERT_NE(dialog, nullptr) << "arriving plays the room's event";
  EXPECT_EQ(dialog->dungeonEvent.get(), &wheelRoom);
  EXPECT_EQ(dialog->transform().parent(), run->eventsParent.get());
  EXPECT_EQ(wheelRoom.GetEventPropertyValue(Property::open), 0);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(wheelRoom.storedItems.size(), 6u) << "the wheel drew its prizes into the room's event";

  auto* wheel = dialog->GetComponent<WheelMaster>();
  ClickButton(engine::UiTemplateReader::Find(dialog->gameObject(), "Box/Spin"));
  ASSERT_TRUE(engine.RunUntil([&] { return !wheel->spinning; }, 30));
  EXPECT_EQ(wheelRoom.GetEventPropertyValue(Property::cost), 3) << "the next spin's price is kept with the room";
  engine.RunSeconds(1);
  const std::vector<engine::Ref<Item2>> prizes = wheelRoom.storedItems;

  // Left unfinished, the room plays again when the hero comes back after arriving elsewhere:
  // here walked back to the room he came from, as an outcome that leaves a locked door does.
  ClickButton(engine::UiTemplateReader::Find(dialog->gameObject(), "Box/Leave"));
  EXPECT_FALSE(wheelRoom.IsFinished());
  hero->StopAllCoroutines();
  hero->StartCoroutine(hero->FindWay());
  engine.RunSeconds(1);
  ASSERT_TRUE(Arrived());
  EXPECT_EQ(hero->position(), rooms['b']->position());
  EXPECT_EQ(wheelRoom.GetEventProperty(Property::open), nullptr) << "arriving anywhere ends the visit";
  ASSERT_TRUE(TravelTo('c'));
  RandomEventMaster* again = nullptr;
  for (RandomEventMaster* open : engine::FindObjectsOfType<RandomEventMaster>()) {
    if (!open->finished) again = open;
  }
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->dungeonEvent.get(), &wheelRoom);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(wheelRoom.storedItems, prizes) << "the same prizes wait";
}

TEST_F(RoomEvents, AMiniGameLeftUnfinishedLetsTheHeroWalkOn) {
  OpenFloor({"abc"});
  DungeonEvent& wheelRoom = PlaceEvent('b', "WheelRoom");
  ASSERT_TRUE(TravelTo('b'));
  RandomEventMaster* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  engine.RunSeconds(0.5f);
  ClickButton(engine::UiTemplateReader::Find(dialog->gameObject(), "Box/Leave"));
  engine.RunSeconds(1);
  EXPECT_FALSE(wheelRoom.IsFinished());
  ASSERT_TRUE(TravelTo('c'));
  EXPECT_EQ(hero->position(), rooms['c']->position()) << "the wheel's room held him";
}

TEST_F(RoomEvents, ACaveInCollapsesBehindTheHeroWalkingAlongItsAxisAndNotAcrossIt) {
  OpenFloor({".d.",
             "abc",
             ".e."});
  DungeonEvent& caveIn = Event('b', Type::CaveIn, true);
  caveIn.caveIn = {1, 0};
  engine.RunFrames(1);
  ASSERT_TRUE(TravelTo('d'));
  ASSERT_TRUE(TravelTo('e')) << "through the cave-in from above: across its axis";
  EXPECT_EQ(hero->position(), rooms['e']->position());
  EXPECT_FALSE(caveIn.IsFinished());

  ASSERT_TRUE(TravelTo('c')) << "through it to the right: along its axis";
  EXPECT_EQ(hero->position(), rooms['c']->position());
  EXPECT_TRUE(caveIn.IsFinished());
  EXPECT_TRUE(rooms['b']->leftBlocked) << "the side the hero came in by";
  EXPECT_FALSE(rooms['b']->rightBlocked || rooms['b']->upBlocked || rooms['b']->downBlocked);
  EXPECT_FALSE(rooms['a']->right) << "the map's passages follow the fallen side";
  Click('a');
  Click('a');
  engine.RunSeconds(1);
  EXPECT_EQ(hero->position(), rooms['c']->position()) << "no way back through the fallen side";
  std::vector<engine::Vector2> path;
  EXPECT_FALSE(PathFinding::FindPath(rooms['c']->position(), rooms['a']->position(), DungeonPlayer::AcceptableSpaceAnyRoom, path));
}

TEST_F(RoomEvents, AFightsRoomSetsItsEnemiesInTheLineAndTheBattleStarts) {
  OpenFloor({"ab"});
  DungeonEvent& fight = Event('b', Type::Enemy, false);
  fight.itemsToSpawn = {engine::Templates::Get("Crypt Bat")};
  engine.RunFrames(1);
  ASSERT_TRUE(TravelTo('b'));
  EXPECT_TRUE(fight.IsFinished()) << "a fight is done as it starts";
  EXPECT_EQ(run->currentEventType, Type::Enemy);
  ASSERT_TRUE(engine.RunUntil([&] { return run->gameFlowManager->battlePhase == Phase::playerTurn; }, 10));
  const Enemy* bat = nullptr;
  for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
    if (enemy->gameObject().name.starts_with("Crypt Bat")) bat = enemy;
  }
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->transform().parent(), Player::main->transform().parent()) << "beside the hero, where fights stand";
}

TEST_F(RoomEvents, AClickItemStandsBesideTheHeroAndIsDoneOnceClicked) {
  engine::Random::InitState(3);
  DungeonEvent::simpleClicks.clear();
  OpenFloor({"ab"});
  DungeonEvent& clickRoom = PlaceEvent('b', "ClickItemEvent");
  const int variant = clickRoom.GetEventPropertyValue(Property::SimpleClickItem);
  ASSERT_GE(variant, 0);
  ASSERT_LE(variant, 2) << "the rarer click items wait for deeper floors";
  ASSERT_TRUE(TravelTo('b'));

  auto* click = engine::FindObjectOfType<SimpleClickItem>();
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->dungeonEvent.get(), &clickRoom);
  EXPECT_EQ(click->transform().parent(), Player::main->transform().parent()) << "beside the hero";
  EXPECT_FALSE(clickRoom.IsFinished());
  engine.RunSeconds(0.5f);
  const engine::Vector3 at = click->transform().position();
  Press({at.x, at.y});
  Release();
  EXPECT_TRUE(click->isOpen);
  EXPECT_TRUE(clickRoom.IsFinished()) << "the room is done at the click";
}

}  // namespace
}  // namespace scenario
