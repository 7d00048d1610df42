// The end of a quick run in the scene "Game", played through the mouse on the boss floors as the
// spawner builds them, the hero standing in the beaten boss's room: on the run's last boss floor
// he walks into the prize's room, a click on the prize walks him up to it and records the win
// once, and the closing event's choice leaves the run for the title; the door beyond is the one
// that ends the run, as the reward button says, and still leads on into the next loop. The boss
// floors before it end in a door to each zone of the next step.
#include "battle_scene.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/random_event_master.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/interactive_dungeon_item.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

using Type = DungeonEvent::DungeonEventType;

class QuickRunPrize : public BattleScene {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    Open({Character::CharacterName::Dadod, {}});
    BossFloor(DungeonLevel::Zone::magmaCore, 2);
  }

  /// The boss floor of the zone at that step of the run (its third floor), its boss beaten and
  /// the hero standing in its room (the battle itself is played elsewhere).
  void BossFloor(DungeonLevel::Zone zone, int step) {
    run->zoneNumber = step;
    run->floor = 3 * step + 3;
    run->SetLevel(zone);
    run->dungeonLevel->currentFloor = DungeonLevel::Floor::boss;
    DungeonSpawner::main->StartCoroutine(DungeonSpawner::main->SpawnChambers());
    engine.RunSeconds(2);
    DungeonEvent* boss = DungeonEvent::FindDungeonEventsOfType(Type::Enemy).front();
    boss->FinishEvent();
    const auto* bossRoom = boss->GetComponentInParent<DungeonRoom>();
    const engine::Vector3 standing = DungeonPlayer::main->transform().position();
    DungeonPlayer::main->transform().SetPosition({bossRoom->position().x, bossRoom->position().y, standing.z});
    DungeonPlayer::main->FindReachableEvents();  // he sees on from there, as after his walk in
  }

  /// The room of the event of that kind bringing that template (and, for an exit, with that
  /// door number), clicked twice: the card, then the walk.
  void WalkTo(Type type, const std::string& bringing, int doorNumber = 0) {
    const DungeonEvent* target = nullptr;
    for (const DungeonEvent* event : DungeonEvent::FindDungeonEventsOfType(type)) {
      if (!event->itemsToSpawn.empty() && event->itemsToSpawn.front()->name == bringing && event->doorNumber == doorNumber) {
        target = event;
      }
    }
    ASSERT_NE(target, nullptr) << bringing;
    const auto* room = target->GetComponentInParent<DungeonRoom>();
    ASSERT_NE(room, nullptr);
    if (run->viewingTop != GameManager::ViewingTop::map) ClickButton(*engine::GameObject::FindWithTag("MapButton"));
    engine.RunSeconds(1);
    for (int click = 0; click < 2; ++click) {
      input.MovePointer(Screen(room->position()));
      engine.RunFrames(2);
      input.PressPointer(Screen(room->position()));
      engine.RunFrames(1);
      input.ReleasePointer();
      engine.RunFrames(2);
    }
    ASSERT_TRUE(engine.RunUntil([&] { return DungeonPlayer::main->FindClosestRoom() == room && !run->travelling; }, 15));
    engine.RunSeconds(1);
  }

  static size_t Wins() {
    const auto& runs = MetaProgressSaveManager::main->runsCompleted;
    return static_cast<size_t>(std::ranges::count_if(runs, [](const auto& won) {
      return won.runType == "Standard" && won.character == Character::CharacterName::Dadod;
    }));
  }
};

TEST_F(QuickRunPrize, TheHeroTakesThePrizeTheWinIsRecordedOnceAndTheClosingChoiceLeavesForTheTitle) {
  ASSERT_NE(MetaProgressSaveManager::main, nullptr);
  const size_t winsBefore = Wins();
  WalkTo(Type::Chance, "Quick Run Prize");

  const std::vector<InteractiveDungeonItem*> prizes = engine::FindObjectsOfType<InteractiveDungeonItem>();
  ASSERT_EQ(prizes.size(), 1u) << "the prize's room sets the prize beside the hero";
  const engine::Ref<InteractiveDungeonItem> prize(prizes.front());
  ASSERT_NE(prize->winItem, nullptr);
  EXPECT_EQ(prize->winItem->sprite, prize->itemAndCharacters.front().winItemSprite) << "Dadod's own prize";
  const engine::Vector3 at = prize->transform().position();
  Press({at.x, at.y});
  Release();
  EXPECT_TRUE(prize->isOpen);
  EXPECT_EQ(Wins(), winsBefore + 1) << "the win is recorded as the walk starts";
  Press({at.x, at.y});  // pressed again on the way: nothing more
  Release();

  RandomEventMaster* closing = nullptr;
  ASSERT_TRUE(engine.RunUntil([&] {
    for (RandomEventMaster* dialog : engine::FindObjectsOfType<RandomEventMaster>()) {
      if (dialog->eventTextKey == "evend") closing = dialog;
    }
    return closing != nullptr;
  }, 10)) << "the closing event opens once the hero holds the prize";
  EXPECT_LT(std::abs(hero->transform().position().x - at.x), 1.47f) << "the hero walked up to the prize";
  EXPECT_EQ(Wins(), winsBefore + 1);

  engine.RunSeconds(1);
  ClickButton(closing->buttons->transform().GetChild(0)->gameObject());
  engine.RunSeconds(2);  // the outcome's text is read out
  ASSERT_TRUE(closing->doneButton->activeInHierarchy());
  PressButton(*closing->doneButton);
  EXPECT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 20));
}

TEST_F(QuickRunPrize, AHeroAlreadyWithinReachOfThePrizeTakesItAtOnce) {
  WalkTo(Type::Chance, "Quick Run Prize");
  const std::vector<InteractiveDungeonItem*> prizes = engine::FindObjectsOfType<InteractiveDungeonItem>();
  ASSERT_EQ(prizes.size(), 1u);
  const engine::Vector3 at = prizes.front()->transform().position();
  const engine::Vector3 standing = hero->transform().position();
  hero->transform().SetPosition({at.x - 1, standing.y, standing.z});
  Press({at.x, at.y});
  Release();
  const auto* figure = hero->GetComponentInChildren<engine::Animator>();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->GetCurrentAnimatorStateInfo(0).IsName("Player_UseItem")) << "no walk first";
  EXPECT_FLOAT_EQ(hero->transform().position().x, at.x - 1);
}

TEST_F(QuickRunPrize, TheDoorBeyondTheLastBossEndsTheRunAsTheRewardButtonSaysAndStillLeadsIntoTheNextLoop) {
  EXPECT_TRUE(run->RunEndsAfterThisBoss()) << "the reward button says \"b7\" after this boss";
  WalkTo(Type::Exit, "Door");
  const std::vector<Door*> doors = engine::FindObjectsOfType<Door>();
  ASSERT_EQ(doors.size(), 1u);
  Door& door = *doors.front();
  EXPECT_FALSE(door.isLocked);
  EXPECT_TRUE(door.light->activeSelf()) << "the door that ends the run";
  EXPECT_EQ(door.GetComponent<engine::SpriteRenderer>()->sprite, door.unlockedZoneDoors[1]);
  const engine::Vector3 at = door.transform().position();
  Press({at.x, at.y});
  Release();
  ASSERT_TRUE(engine.RunUntil([&] { return run->floor == 10; }, 10)) << "outside story mode the run goes on";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game");
}

TEST_F(QuickRunPrize, TheBossFloorsBeforeTheLastEndInADoorToEachZoneOfTheNextStep) {
  struct Case {
    DungeonLevel::Zone zone;
    int step;
    int doorNumber;
    size_t zoneIndex;  // the door's picture among the zone doors
  };
  using Z = DungeonLevel::Zone;
  for (const Case& c : {Case{Z::dungeon, 0, 0, 3}, Case{Z::theBramble, 0, 1, 4}, Case{Z::deepCave, 1, 0, 5},
                        Case{Z::EnchantedSwamp, 1, 1, 6}}) {
    SCOPED_TRACE(c.step * 2 + c.doorNumber);
    BossFloor(c.zone, c.step);
    EXPECT_FALSE(run->RunEndsAfterThisBoss());
    WalkTo(Type::Exit, "Door", c.doorNumber);
    const std::vector<Door*> doors = engine::FindObjectsOfType<Door>();
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_FALSE(doors.front()->light->activeSelf());
    EXPECT_EQ(doors.front()->GetComponent<engine::SpriteRenderer>()->sprite, doors.front()->unlockedZoneDoors[c.zoneIndex]);
    engine::DestroyImmediate(&doors.front()->transform().parent()->gameObject());
  }
}

}  // namespace
}  // namespace scenario
