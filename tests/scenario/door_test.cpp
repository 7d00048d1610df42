// Doors in the scene "Game", played through the mouse: a door shows the zone behind it or the
// door that ends the run, a click walks the hero in and the next floor starts 0.35 s after he
// reaches it; under one floor before the boss the first floor's door leads to the boss floor,
// titled the second of two; a locked door without its key refuses with "gm39", and the door into
// Chaos calls on the four other heroes, staying locked when one is missing.
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "platform/core/object_registry.h"
#include "dungeon/dungeon_level.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

using Zone = DungeonLevel::Zone;
using Floor = DungeonLevel::Floor;
using Marker = Door::Marker;

// Fixture for a run without enemies. The hero's starting position is kept because doors are placed
// relative to it and the hero is expected back at that height after a walk.
class DoorScene : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {}});
    heroStart = hero->transform().position();
  }
  void TearDown() override {
    // The Chaos test leaves story mode on, so it is switched off here for whatever runs next. The
    // check covers a Singleton that is already gone.
    if (Singleton::Instance) Singleton::Instance->storyMode = false;
  }

  /// The door standing three units right of the hero, as an exit places it.
  Door& PlaceDoor(int doorNumber = 0, std::optional<Zone> preset = {}) {
    const engine::Vector3 at{heroStart.x + 3, heroStart.y + 0.45f, -2.5f};
    // The Door component is looked up in the children of the created object, so removing a door
    // completely means destroying its parent, as the table test does.
    engine::GameObject* made = engine::Instantiate(std::string("Door"), at, 0, hero->transform().parent());
    Door* door = made->GetComponentInChildren<Door>();
    door->doorNumber = doorNumber;
    // The number and the preset zone are set before the frames run, so the door settles its look
    // and lock with them in place.
    if (preset) door->SetLevel(*preset);
    engine.RunFrames(2);
    return *door;
  }

  // Clicks at the door's world position through the pointer, so the door is reached the way a
  // player reaches it.
  void Click(const Door& door) {
    const engine::Vector3 at = door.transform().position();
    Press({at.x, at.y});
    Release();
  }

  static engine::SpritePtr Shown(const Door& door) { return door.GetComponent<engine::SpriteRenderer>()->sprite; }

  engine::Vector3 heroStart;
};

TEST_F(DoorScene, AClickWalksTheHeroInAndTheNextFloorStartsAQuarterAndATenthOfASecondAfterHeReachesIt) {
  Door& door = PlaceDoor();
  // The door is destroyed at the end of the walk, so a Ref is kept to observe that; the plain
  // reference must not be used afterwards.
  const engine::Ref<Door> placed(&door);
  EXPECT_FALSE(door.isLocked);
  EXPECT_EQ(Shown(door), door.unlockedZoneDoors[0]) << "an ordinary floor of the Crypt shows the Crypt's open door";
  const int floorBefore = run->floor;
  // Copied now, since the door's position is still needed while the hero walks.
  const float doorX = door.transform().position().x;
  Click(door);
  EXPECT_TRUE(door.isOpen);
  EXPECT_TRUE(run->travelling);
  EXPECT_TRUE(run->dungeonPlayer->locked);

  // The hero stops 0.35 to the left of the door's centre. Waiting for 0.36 leaves a margin of
  // 0.01, while the next check holds him to the exact limit.
  ASSERT_TRUE(engine.RunUntil([&] { return hero->transform().position().x >= doorX - 0.36f; }, 5));
  const float reached = engine::Time::time();
  EXPECT_LE(hero->transform().position().x, doorX - 0.35f + 1e-4f) << "never past the door";
  ASSERT_TRUE(engine.RunUntil([&] { return run->floor != floorBefore; }, 5));
  // The tolerance is two and a half frames at 60 per second, about 0.04 s, because both moments
  // are only seen on whole frames.
  EXPECT_NEAR(engine::Time::time() - reached, 0.35f, 2.5f / 60);
  EXPECT_EQ(run->floor, floorBefore + 1);

  // The floor has already changed but the walk is still finishing. A second press must not raise
  // the floor again, which the later count confirms.
  Click(door);  // pressed again on the way in: nothing more
  engine.RunSeconds(3);
  EXPECT_FALSE(placed) << "the door goes once the walk is done";
  EXPECT_EQ(run->floor, floorBefore + 1);
  EXPECT_FALSE(run->dungeonPlayer->locked);
  EXPECT_NEAR(hero->transform().position().y, heroStart.y, 1e-4f);
}

TEST_F(DoorScene, UnderOneFloorBeforeTheBossTheDoorOfTheFirstFloorLeadsToTheBossAsTheSecondOfTwo) {
  // The level text is compared word for word below, so the language is fixed first.
  LangaugeManager::main->ChooseLanague(0);
  // The property has to be in the run before the door is clicked, since it decides which floor
  // comes next: from the first floor straight to the boss.
  RunTypeManager::Find()->runProperties.push_back(
      std::make_shared<RunType::RunProperty>(RunType::RunProperty::Type::oneFloorBeforeBoss, 0));
  run->floor = 1;
  run->dungeonLevel->currentFloor = Floor::first;
  Click(PlaceDoor());
  ASSERT_TRUE(engine.RunUntil([&] { return run->floor == 2; }, 5));
  EXPECT_EQ(run->dungeonLevel->currentFloor, Floor::boss);
  EXPECT_EQ(run->levelPart->text(), "Boss floor (2 of 2)") << "the level walks two floors, the boss the second";
}

TEST_F(DoorScene, TheLookAndLockFollowTheZoneBehindTheDoorAndTheFloor) {
  // One row describes the floor, the zone preset and the story markers going in, then the sprite,
  // lock and light expected out. The index picks from the locked or the unlocked sprites,
  // depending on the expected lock.
  struct Case {
    const char* name;
    int floor;
    Floor kind;
    std::optional<Zone> preset;
    bool story;
    std::vector<Marker> markers;
    int shownIndex;  // -1: the level's own door sprite
    bool locked;
    bool canBeUnlocked;
    bool lit;
  };
  // The three magmaCore rows differ only in their marker: none means locked for good, the unlock
  // marker means locked but openable, and the opened marker means open. The light is on only for
  // the door that ends the run.
  const std::vector<Case> cases{
      {"after the boss of floor 9 the door ends the run", 9, Floor::boss, {}, false, {}, Door::kRunEndIndex, false, false, true},
      {"a preset zone on floor 9 keeps its zone door", 9, Floor::boss, Zone::deepCave, false, {}, 3, false, false, false},
      {"Chaos outside story mode keeps the level's sprite, open", 3, Floor::boss, Zone::Chaos, false, {}, -1, false, false, false},
      {"Chaos in story mode is locked and can be unlocked", 3, Floor::boss, Zone::Chaos, true, {}, 7, true, true, false},
      {"a story zone not yet reached is locked for good", 3, Floor::boss, Zone::magmaCore, true, {}, 5, true, false, false},
      {"its unlock marker lets the hero open it", 3, Floor::boss, Zone::magmaCore, true, {Marker::unlockedMagmaCore}, 5, true, true, false},
      {"once opened it stays open", 3, Floor::boss, Zone::magmaCore, true, {Marker::openedDoorToMagmaCore}, 5, false, false, false},
      {"outside story mode every zone door is open", 3, Floor::boss, Zone::ice, false, {}, 6, false, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    run->floor = test.floor;
    run->dungeonLevel->currentFloor = test.kind;
    Singleton::Instance->storyMode = test.story;
    // Markers and story mode must be in place before the door is made, because the door reads them
    // while it settles.
    for (Marker marker : test.markers) MetaProgressSaveManager::main->AddMetaProgressMarker(marker);
    Door& door = PlaceDoor(0, test.preset);
    // Story mode is needed only while the door settles; the lock state checked below stays as it
    // was decided then.
    Singleton::Instance->storyMode = false;
    if (test.shownIndex < 0) {
      EXPECT_EQ(Shown(door), run->dungeonLevel->doorSprite);
    } else {
      const auto& sprites = test.locked ? door.lockedZoneDoors : door.unlockedZoneDoors;
      EXPECT_EQ(Shown(door), sprites[static_cast<size_t>(test.shownIndex)]);
    }
    EXPECT_EQ(door.isLocked, test.locked);
    EXPECT_EQ(door.canBeUnlocked, test.canBeUnlocked);
    EXPECT_EQ(door.light->activeSelf(), test.lit);
    engine::Destroy(&door.transform().parent()->gameObject());
    auto held = MetaProgressSaveManager::main->GetMetaProgressTrackers();
    // Only this row's markers are dropped and other progress is kept. Otherwise the unlock marker
    // of one magmaCore row would still be held in the next.
    std::erase_if(held, [&](const auto& tracker) { return std::ranges::count(test.markers, tracker.metaProgressMarker) > 0; });
    MetaProgressSaveManager::main->SetMetaProgressTrackers(std::move(held));
    // The destroyed door goes in this frame, before the next row places another on the same spot.
    engine.RunFrames(1);
  }
}

TEST_F(DoorScene, ALockedDoorWithoutItsKeyRefusesWithNotAvailable) {
  run->dungeonLevel->currentFloor = Floor::boss;
  Singleton::Instance->storyMode = true;
  // No marker for this zone has been added, so in story mode the door is locked and cannot be
  // unlocked.
  Door& door = PlaceDoor(0, Zone::theBramble);
  Singleton::Instance->storyMode = false;
  ASSERT_TRUE(door.isLocked);
  ASSERT_FALSE(door.canBeUnlocked);
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  // Earlier sounds are dropped, so the count of one belongs to the click alone.
  heard.Clear();
  Click(door);
  engine.RunSeconds(1);
  EXPECT_EQ(run->popUps.back(), LangaugeManager::main->GetTextByKey("gm39"));
  EXPECT_EQ(heard.Effects("negative"), 1);
  EXPECT_FALSE(door.isOpen);
  EXPECT_FALSE(run->travelling);
}

TEST_F(DoorScene, TheDoorIntoChaosWithThreeHeroesReadyShowsThreeAndStaysLocked) {
  run->dungeonLevel->currentFloor = Floor::boss;
  // Three of the four heroes are marked ready, one short of what the door needs.
  for (Marker marker : {Marker::vaduzurReadyForFinale, Marker::ve8ReadyForFinale, Marker::zuvizuvuReadyForFinale}) {
    MetaProgressSaveManager::main->AddMetaProgressMarker(marker);
  }
  Singleton::Instance->storyMode = true;
  Door& door = PlaceDoor(0, Zone::Chaos);
  const engine::Ref<Door> placed(&door);
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  // Counted after the door is placed, so the door is part of the baseline and the difference is
  // the heroes alone.
  const size_t before = hero->transform().parent()->childCount();
  Click(door);
  engine.RunSeconds(0.5f + 1.25f);
  EXPECT_EQ(hero->transform().parent()->childCount() - before, 3u) << "three heroes came to the door";
  // About 1.95 s after the click: by now the failure sound has played once.
  engine.RunSeconds(0.2f);
  EXPECT_EQ(heard.Effects("miniGameBad"), 1);
  // By about 3.95 s the heroes have left and the number of children is back at the baseline.
  engine.RunSeconds(2);
  EXPECT_EQ(hero->transform().parent()->childCount(), before) << "the heroes went again";
  EXPECT_TRUE(door.isLocked);
  // A further click must not start the gathering again: after 5 s the sound count is still one and
  // the door is still there.
  Click(door);
  engine.RunSeconds(5);
  EXPECT_TRUE(placed) << "the door stays, locked for good";
  EXPECT_FALSE(door.isOpen);
  EXPECT_EQ(heard.Effects("miniGameBad"), 1);
}

TEST_F(DoorScene, TheFloorsExitPlacesItsDoorBesideTheHeroAndTheDoorLeadsOn) {
  engine::GameObject* exit = engine::Instantiate(std::string("DungeonExit"), engine::Vector3{});
  auto* event = exit->GetComponent<DungeonEvent>();
  // A number other than the default 0 shows that the exit passes its own number on to the door it
  // places.
  event->doorNumber = 1;
  // The exit gets a frame to start up before it is played.
  engine.RunFrames(1);
  event->Play();  // as the hero's arrival in the exit's room plays it
  engine.RunFrames(2);
  Door* door = engine::FindObjectOfType<Door>();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->doorNumber, 1);
  EXPECT_GT(door->transform().position().x, heroStart.x) << "the door stands on the hero's right";
  const int floorBefore = run->floor;
  Click(*door);
  ASSERT_TRUE(engine.RunUntil([&] { return run->floor == floorBefore + 1; }, 5));
}

}  // namespace
}  // namespace scenario
