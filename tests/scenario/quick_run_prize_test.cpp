// The end of a won quick run in the scene "Game", played through the mouse on the run's last
// boss floor as the spawner builds it: past the beaten boss the hero walks into the prize's room,
// a click on the prize walks him up to it and records the win once, and the closing event's
// choice leaves the run for the title.
#include "battle_scene.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/random_event_master.h"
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
    // The last boss floor of the run: floor 9, the third zone step.
    run->zoneNumber = 2;
    run->floor = 9;
    run->SetLevel(DungeonLevel::Zone::magmaCore);
    run->dungeonLevel->currentFloor = DungeonLevel::Floor::boss;
    DungeonSpawner::main->StartCoroutine(DungeonSpawner::main->SpawnChambers());
    engine.RunSeconds(2);
  }

  /// The room holding the first event of that kind, clicked twice: the card, then the walk.
  void WalkTo(Type type, const std::string& bringing) {
    const DungeonEvent* target = nullptr;
    for (const DungeonEvent* event : DungeonEvent::FindDungeonEventsOfType(type)) {
      if (!event->itemsToSpawn.empty() && event->itemsToSpawn.front()->name == bringing) target = event;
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
  // The boss is beaten and the hero stands in its room (the battle itself is played elsewhere).
  DungeonEvent* boss = DungeonEvent::FindDungeonEventsOfType(Type::Enemy).front();
  boss->FinishEvent();
  const auto* bossRoom = boss->GetComponentInParent<DungeonRoom>();
  const engine::Vector3 standing = DungeonPlayer::main->transform().position();
  DungeonPlayer::main->transform().SetPosition({bossRoom->position().x, bossRoom->position().y, standing.z});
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

}  // namespace
}  // namespace scenario
