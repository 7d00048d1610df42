// Event objects of the rooms in the scene "Game", played through the mouse: the locket a click
// picks up is snatched by a thief whose battle starts, and the courier who walks in opens his
// pouch to a click, takes an item dragged into it and, when the hero sets out for another room,
// leaves with it and brings it home.
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "battle_scene.h"
#include "dungeon/chest_pouch.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "heroes/locket.h"
#include "heroes/parcel.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

using Property = DungeonEvent::EventProperty::Type;

constexpr Vector2 kEventAt{4, -2};

class EventObjects : public BattleScene {
 protected:
  void SetUp() override { Open({Character::CharacterName::Dadod, {}}); }

  /// The event object of that template standing where the room's event stands.
  engine::GameObject& Place(const std::string& name) {
    engine::GameObject* made = engine::Instantiate(name, {kEventAt.x, kEventAt.y, -2.5f});
    EXPECT_NE(made, nullptr) << name;
    engine.RunFrames(2);
    return *made;
  }

  void Click(Vector2 at) {
    Press(at);
    Release();
  }

  /// The squares of the open pouch window, left to right.
  static std::vector<Vector2> PouchSquares() {
    std::vector<Vector2> squares;
    for (const GridSquare* square : GridSquare::allGrids) {
      if (square->isPouch && square->gameObject().activeInHierarchy()) squares.push_back(square->transform().position());
    }
    std::sort(squares.begin(), squares.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    return squares;
  }

  /// A one-cell item the hero carries in the bag.
  static ItemMovement* SmallItemInTheBag() {
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid && !item->inPouch && item->myItem && !item->myItem->destroyed && item->GetSpacesNeeded() == 1) return item;
    }
    return nullptr;
  }

  /// A room of the floor next to the hero's.
  static DungeonRoom* NeighbouringRoom() {
    const Vector2 at = DungeonPlayer::main->position();
    for (DungeonRoom* room : DungeonRoom::allRooms) {
      if ((room->position() - at).magnitude() > 0.5f && (room->position() - at).magnitude() < 1.5f) return room;
    }
    return nullptr;
  }
};

TEST_F(EventObjects, TheLocketAClickPicksUpIsSnatchedAndTheThiefsBattleStarts) {
  engine::GameObject& room = Place("LocketEvent");
  const engine::Ref<engine::GameObject> alive(&room);
  auto* event = room.GetComponent<DungeonEvent>();
  const Locket* locket = room.GetComponentInChildren<Locket>();
  ASSERT_TRUE(event && locket);
  const size_t enemies = Enemy::allEnemies.size();

  Click(kEventAt);
  Click(kEventAt);  // a second click while the snatching plays does nothing more
  EXPECT_TRUE(locket->isOpen);
  EXPECT_TRUE(event->IsFinished());
  EXPECT_EQ(run->playerAnimator->GetCurrentAnimatorStateInfo(0).name, "Player_GetLocket");
  engine.RunSeconds(2.3f);
  EXPECT_EQ(Enemy::allEnemies.size(), enemies) << "the snatching plays first";
  EXPECT_EQ(flow->battlePhase, Phase::outOfBattle);

  engine.RunSeconds(0.1f);
  ASSERT_EQ(Enemy::allEnemies.size(), enemies + 1) << "one thief";
  const Enemy* thief = Enemy::allEnemies.back();
  EXPECT_TRUE(thief->gameObject().name.starts_with("Magpie")) << thief->gameObject().name;
  EXPECT_EQ(thief->transform().parent(), hero->transform().parent()) << "he stands in the hero's line";
  EXPECT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::outOfBattle; }, 10));
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(alive) << "the event's object goes once the battle is on";
}

TEST_F(EventObjects, TheCourierTakesAnItemIntoHisPouchAndBringsItHomeWhenTheHeroLeaves) {
  ASSERT_NE(MetaProgressSaveManager::main, nullptr);
  engine::GameObject& courier = Place("CourierEvent");
  auto* parcel = courier.GetComponent<Parcel>();
  ASSERT_EQ(Parcel::main, parcel);
  ItemPouch* pouch = courier.GetComponent<ItemPouch>();
  Click(kEventAt);
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(pouch->open) << "the courier is still walking in";

  engine.RunSeconds(1.5f);
  ASSERT_TRUE(parcel->text->activeSelf()) << "he stands and calls";
  Click(kEventAt);
  engine.RunSeconds(0.5f);
  ASSERT_TRUE(pouch->open);
  EXPECT_FALSE(parcel->text->activeSelf()) << "his call goes while the pouch is open";
  const std::vector<Vector2> window = PouchSquares();
  ASSERT_EQ(window.size(), 3u);

  ItemMovement* given = SmallItemInTheBag();
  ASSERT_NE(given, nullptr);
  const std::string name = given->myItem->DisplayName();
  DragAndDrop(At(*given), window[1]);
  EXPECT_EQ(At(*given), window[1]);
  ASSERT_EQ(pouch->itemsInside.size(), 1u);
  EXPECT_EQ(pouch->itemsInside.front().get(), &given->gameObject());

  // The hero sets out for the next room (a pad confirm on it): the courier leaves with it.
  DungeonRoom* next = NeighbouringRoom();
  ASSERT_NE(next, nullptr);
  next->OnPressStart("confirm", false);
  engine.RunFrames(2);
  EXPECT_TRUE(parcel->chestPouch->isLeaving);
  EXPECT_TRUE(courier.GetComponent<DungeonEvent>()->IsFinished()) << "he leaves with something";
  EXPECT_TRUE(parcel->positionAnimator->GetCurrentAnimatorStateInfo(0).IsName("dungeonEventDespawn"));
  ASSERT_TRUE(engine.RunUntil([&] { return !DungeonPlayer::main->isMoving && !run->travelling; }, 10));

  engine::Destroy(&courier);  // the floor is left behind
  engine.RunFrames(1);
  EXPECT_EQ(Parcel::main, nullptr);
  EXPECT_TRUE(MetaProgressSaveManager::main->HasMetaProgressMarker(MetaProgressSaveManager::Marker::storedAnItemWithParcel));
  EXPECT_EQ(MetaProgressSaveManager::main->storedItems, (std::vector<std::string>{name}));
}

}  // namespace
}  // namespace scenario
