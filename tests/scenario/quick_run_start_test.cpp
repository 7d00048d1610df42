// A new quick run in the scene "Game", started as the title starts one: it begins on the fixed
// first floor with the hero in its entrance and his starting items laid out for the bag, and
// walking through the floor's rooms to its exit, then into the door there, reaches floor 1.
#include "battle_scene.h"
#include "core/singleton.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "heroes/character.h"
#include "platform/core/object_registry.h"

namespace scenario {
namespace {

using Floor = DungeonLevel::Floor;

class QuickRunStart : public BattleScene {
 protected:
  /// The title's quick start for a returning player, and the scene's own start sequence.
  void StartQuickRun() {
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->character = Character::CharacterName::Dadod;
    Singleton::Instance->completedTutorial = true;
    engine::SceneManager::LoadScene(app::kGameScene);
    ASSERT_TRUE(engine.RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; }, 10));
    engine.RunSeconds(1);  // the starting items are laid out
    run = GameManager::main;
    flow = GameFlowManager::main;
  }

  /// The pointer pressed and let go over a world point, twice: the first shows the way, the second sets out.
  void ClickTwice(Vector2 at) {
    ClickAt(at);
    ClickAt(at);
  }

  static DungeonRoom* RoomNamed(const std::string& name) {
    for (DungeonRoom* room : DungeonRoom::allRooms) {
      if (room->gameObject().name == name) return room;
    }
    return nullptr;
  }
};

TEST_F(QuickRunStart, TheRunBeginsOnTheFixedFirstFloorAndItsExitDoorLeadsToFloorOne) {
  StartQuickRun();
  ASSERT_NE(run, nullptr);
  ASSERT_NE(run->dungeonLevel, nullptr);
  EXPECT_EQ(run->dungeonLevel->currentFloor, Floor::intro);
  EXPECT_EQ(run->floor, 0);
  EXPECT_EQ(run->zoneNumber, 0);
  EXPECT_EQ(TutorialManager::main->tutorialSequence, TutorialManager::TutorialSequence::trulyDone);
  ASSERT_TRUE(TutorialManager::main->veroridRooms);
  EXPECT_TRUE(TutorialManager::main->veroridRooms->activeInHierarchy()) << "the fixed floor is the one in play";

  // The hero stands in the entrance.
  DungeonPlayer* figure = DungeonPlayer::main;
  ASSERT_NE(figure, nullptr);
  const DungeonRoom* entrance = RoomNamed("Room 0 0");
  ASSERT_NE(entrance, nullptr);
  EXPECT_EQ(figure->FindClosestRoom(), entrance);
  EXPECT_LT(Vector2::Distance(figure->position(), entrance->position()), 0.01f);

  // The hero's starting items are there for the bag.
  const Character* dadod = Player::main->chosenCharacter.get();
  ASSERT_NE(dadod, nullptr);
  ASSERT_FALSE(dadod->startingObjects.empty());
  for (const std::string& name : dadod->startingObjects) EXPECT_NE(Item(name), nullptr) << name;

  // Through the rooms to the exit, whose door stands beside the hero.
  ClickButton(*engine::GameObject::FindWithTag("MapButton"));
  engine.RunSeconds(1);
  ASSERT_EQ(run->viewingTop, GameManager::ViewingTop::map);
  const DungeonRoom* exitRoom = RoomNamed("Room 3 1");
  ASSERT_NE(exitRoom, nullptr);
  ClickTwice(exitRoom->position());
  ASSERT_TRUE(engine.RunUntil([&] { return !figure->isMoving && !run->travelling && engine::FindObjectOfType<Door>(); }, 20));
  EXPECT_EQ(figure->FindClosestRoom(), exitRoom);
  Door* door = engine::FindObjectOfType<Door>();
  const engine::Vector3 at = door->transform().position();
  Press({at.x, at.y});
  Release();
  ASSERT_TRUE(engine.RunUntil([&] { return run->floor == 1; }, 5)) << "the door starts the next floor";
  ASSERT_TRUE(engine.RunUntil([&] { return !run->travelling; }, 10));
  EXPECT_EQ(run->dungeonLevel->currentFloor, Floor::first);
  EXPECT_EQ(run->zoneNumber, 0);
  EXPECT_FALSE(TutorialManager::main->veroridRooms) << "the fixed floor gave way to the generated one";
}

}  // namespace
}  // namespace scenario
