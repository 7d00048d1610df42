// Event objects of the rooms in the scene "Game": the hero walks into a room of the floor and its
// event sets the object beside him, which the mouse then plays. The locket a click picks up is
// snatched by a thief whose battle starts; the courier who walks in opens his pouch to a click,
// takes an item dragged into it and, when the hero sets out for another room, leaves with it and
// brings it home. The stranger a click greets holds the hero while his conversation is up; the
// first answer fights him, any other leaves him standing.
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "battle_scene.h"
#include "dungeon/chest_pouch.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/vaduzur_event.h"
#include "heroes/locket.h"
#include "heroes/parcel.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/conversation_launcher.h"
#include "platform/dialogue/dialogue_controller.h"
#include "town_people/actions/interact_with_custom_event_in_dungeon.h"
#include "town_people/overworld_conversation_manager.h"

namespace scenario {
namespace {

/// The player's answer as the conversation's answer action hands it to the figure.
void Answer(int num) {
  InteractWithCustomEventInDungeon action;
  action.num = num;
  engine::DialogueController conversation;
  action.Start(conversation);
}

class EventObjects : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {}});
    // The floor's own rooms stand empty, so that the event each scenario places is its room's only one.
    for (DungeonEvent* placed : DungeonEvent::FindAllDungeonEvents()) {
      if (placed->dungeonEventType != DungeonEvent::DungeonEventType::Exit) engine::DestroyImmediate(&placed->gameObject());
    }
    engine.RunFrames(1);
  }

  static Vector2 Where(const engine::GameObject& object) { return object.transform().position(); }

  /// The hero sets out (a pad confirm) for the next room of the floor, which holds the room
  /// event of that template; the object its play sets beside him when he arrives.
  engine::GameObject& EnterRoomWith(const std::string& roomEventName, const std::string& name) {
    if (run->viewingTop != GameManager::ViewingTop::map) {
      ClickButton(*engine::GameObject::FindWithTag("MapButton"));  // the rooms are chosen on the map
      engine.RunSeconds(1);
    }
    DungeonRoom* room = NeighbouringRoom();
    EXPECT_NE(room, nullptr);
    roomEvent = engine::Instantiate(roomEventName, room->transform().position(), 0, &room->transform())->GetComponent<DungeonEvent>();
    room->OnPressStart("confirm", false);
    engine::GameObject* made = nullptr;
    EXPECT_TRUE(engine.RunUntil([&] {
      for (engine::Transform* child : hero->transform().parent()->children()) {
        if (Item2::GetDisplayName(child->gameObject().name) == Item2::GetDisplayName(name)) made = &child->gameObject();
      }
      return made != nullptr;
    }, 10)) << "no " << name << " beside the hero";
    if (run->viewingTop == GameManager::ViewingTop::map) {
      ClickButton(*run->inventoryButton);  // the bag, for what the room's object asks of it
      engine.RunSeconds(1);
    }
    return made ? *made : hero->gameObject();
  }

  bool Arrived() {
    const DungeonPlayer* figure = DungeonPlayer::main;
    return engine.RunUntil([&] { return !figure->isMoving && !run->travelling && figure->runningCoroutineCount() == 0; }, 10);
  }

  void Click(Vector2 at) {
    Press(at);
    Release();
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

  DungeonEvent* roomEvent = nullptr;
};

TEST_F(EventObjects, TheLocketAClickPicksUpIsSnatchedAndTheThiefsBattleStarts) {
  engine::GameObject& object = EnterRoomWith("LocketRoom", "LocketEvent");
  const engine::Ref<engine::GameObject> alive(&object);
  const Locket* locket = object.GetComponentInChildren<Locket>();
  ASSERT_NE(locket, nullptr);
  EXPECT_EQ(locket->dungeonEvent.get(), roomEvent) << "the room's event is the locket's";
  ASSERT_TRUE(Arrived());
  const Vector2 at = Where(locket->gameObject());
  const size_t enemies = Enemy::allEnemies.size();

  Click(at);
  Click(at);  // a second click while the snatching plays does nothing more
  EXPECT_TRUE(locket->isOpen);
  EXPECT_TRUE(roomEvent->IsFinished());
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

TEST_F(EventObjects, TheStrangerHoldsTheHeroWhileHisConversationIsUpAndOnlyTheFirstAnswerFightsHim) {
  engine::GameObject& object = EnterRoomWith("VaduzurRoom", "VaduzurEvent");
  const engine::Ref<engine::GameObject> alive(&object);
  auto* stranger = object.GetComponentInChildren<VaduzurEvent>();
  ASSERT_NE(stranger, nullptr);
  EXPECT_EQ(stranger->dungeonEvent.get(), roomEvent);
  ASSERT_TRUE(Arrived());

  // The conversation panel his greeting opens (the town's conversations stand in here).
  auto* talk = engine::GameObject::Create("Conversations")->AddComponent<Overworld_ConversationManager>();
  talk->conversationPanel = engine::GameObject::Create("Conversation panel");
  talk->conversationPanel->SetActive(false);
  stranger->onInteract.emplace_back([&] { talk->conversationPanel->SetActive(true); });

  Click(Where(stranger->gameObject()));
  EXPECT_TRUE(stranger->isOpen);
  EXPECT_TRUE(roomEvent->IsFinished());
  EXPECT_FALSE(run->travelling);
  engine.RunSeconds(1);
  EXPECT_EQ(stranger->runningCoroutineCount(), 1) << "held while the conversation is up";
  talk->conversationPanel->SetActive(false);
  engine.RunFrames(3);
  EXPECT_EQ(stranger->runningCoroutineCount(), 0);

  const size_t enemies = Enemy::allEnemies.size();
  for (const int answer : {1, 2, -1}) {
    Answer(answer);
    engine.RunFrames(2);
    EXPECT_TRUE(alive) << "answer " << answer;
    EXPECT_EQ(Enemy::allEnemies.size(), enemies) << "answer " << answer;
    EXPECT_EQ(flow->battlePhase, Phase::outOfBattle) << "answer " << answer;
  }

  const Vector2 stood = Where(stranger->gameObject());
  Answer(0);
  ASSERT_EQ(Enemy::allEnemies.size(), enemies + 1);
  const Enemy* fighter = Enemy::allEnemies.back();
  EXPECT_TRUE(fighter->gameObject().name.starts_with("Mirror Knight")) << fighter->gameObject().name;
  EXPECT_EQ(fighter->transform().parent(), hero->transform().parent()) << "he stands in the hero's line";
  EXPECT_LT(Vector2::Distance(Where(fighter->gameObject()), stood), 0.01f) << "where the stranger stood";
  EXPECT_TRUE(fighter->positionAnimator->GetCurrentAnimatorStateInfo(0).IsName("enemyPos_buff"));
  engine.RunFrames(1);
  EXPECT_FALSE(alive) << "the stranger goes";
  EXPECT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::outOfBattle; }, 10));
}

TEST_F(EventObjects, AStrangerLeftWithoutHisEventEndsTheRoomsEventAndQueuesTheConversationAfterTheBattle) {
  engine::GameObject& object = EnterRoomWith("VaduzurRoom", "VaduzurEvent");
  auto* stranger = object.GetComponentInChildren<VaduzurEvent>();
  ASSERT_NE(stranger, nullptr);
  ASSERT_TRUE(Arrived());
  const auto* launcher = stranger->GetComponent<ConversationLauncher>();
  ASSERT_NE(launcher, nullptr);
  EXPECT_FALSE(launcher->launchConversationAfterBattleCoroutine);
  stranger->dungeonEvent = nullptr;  // the figure set out by a conversation, not by the room

  stranger->CompleteEventAndLaunchConversation(3);
  EXPECT_TRUE(roomEvent->IsFinished()) << "the event of the hero's room";
  EXPECT_TRUE(launcher->launchConversationAfterBattleCoroutine) << "waiting for the battle to be over";
  EXPECT_EQ(flow->battlePhase, Phase::outOfBattle);
}

TEST_F(EventObjects, TheCourierTakesAnItemIntoHisPouchAndBringsItHomeWhenTheHeroLeaves) {
  ASSERT_NE(MetaProgressSaveManager::main, nullptr);
  engine::GameObject& courier = EnterRoomWith("CourierRoom", "CourierEvent");
  auto* parcel = courier.GetComponent<Parcel>();
  ItemPouch* pouch = courier.GetComponent<ItemPouch>();
  ASSERT_EQ(Parcel::main, parcel);
  EXPECT_EQ(parcel->dungeonEvent.get(), roomEvent) << "the room's event is the courier's";
  const Vector2 at = Where(courier);
  Click(at);
  EXPECT_FALSE(pouch->open) << "the courier is still walking in";
  ASSERT_TRUE(Arrived());
  ASSERT_TRUE(engine.RunUntil([&] { return parcel->text->activeSelf(); }, 3)) << "he stands and calls";
  Click(at);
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
  const engine::Ref<DungeonEvent> event(roomEvent);
  next->OnPressStart("confirm", false);
  engine.RunFrames(2);
  EXPECT_TRUE(parcel->chestPouch->isLeaving);
  // Leaving with something finishes his event, which goes as the hero walks on.
  EXPECT_TRUE(!event || event->IsFinished()) << "he leaves with something";
  EXPECT_TRUE(parcel->positionAnimator->GetCurrentAnimatorStateInfo(0).IsName("dungeonEventDespawn"));
  ASSERT_TRUE(Arrived());

  engine::Destroy(&courier);  // the floor is left behind
  engine.RunFrames(1);
  EXPECT_EQ(Parcel::main, nullptr);
  EXPECT_TRUE(MetaProgressSaveManager::main->HasMetaProgressMarker(MetaProgressSaveManager::Marker::storedAnItemWithParcel));
  EXPECT_EQ(MetaProgressSaveManager::main->storedItems, (std::vector<std::string>{name}));
}

TEST_F(EventObjects, ARoomsObjectStandsOnTheGroundBesideTheHeroAndLeavesWithTheRoom) {
  engine::GameObject& chest = EnterRoomWith("Chest Room", "Chest");
  const engine::Ref<engine::GameObject> placed(&chest);
  const float ground = run->spawnPosition->position().y;
  const float height = chest.GetComponent<engine::SpriteRenderer>()->sprite->size().y;
  EXPECT_NEAR(chest.transform().position().y - height / 2, ground, 0.01f) << "its foot on the hero's ground";
  EXPECT_NEAR(chest.transform().position().y, -4.8f + height / 2 + hero->transform().parent()->position().y, 0.01f);

  // The hero sets out for another room: what stood beside him fades away.
  ASSERT_TRUE(Arrived());
  ClickButton(*run->mapButton);
  engine.RunSeconds(1);
  DungeonRoom* next = NeighbouringRoom();
  ASSERT_NE(next, nullptr);
  next->OnPressStart("confirm", false);
  EXPECT_TRUE(engine.RunUntil([&] { return !placed; }, 10)) << "the chest is gone with the room the hero left";
}

}  // namespace
}  // namespace scenario
