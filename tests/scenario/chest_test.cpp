// Chests in the scene "Game", played through the mouse: a click opens a chest a moment later with
// its loot (twice quickly opens it once), a padlocked chest says it is locked until a key is
// dropped on it, and a mimic-marked chest fights instead, with the floor's health and powers,
// unless it is cursed, on a boss floor or in a boss rush. Every hero's chest lays its loot beside
// the bag's frame, never on it.
#include "backpack/modular_backpack.h"
#include "battle_scene.h"
#include "core/singleton.h"
#include "core/langauge_manager.h"
#include "dungeon/chest.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

using Property = DungeonEvent::EventProperty::Type;
using RunProperty = RunType::RunProperty::Type;

// Serves both as the spawn position and as the point the pointer presses, so moving it moves the
// chest and the clicks together.
constexpr Vector2 kChestAt{4, -2};

// PlaceChest overwrites the event pointer on each call, so it means the room of the latest chest
// and is null until a chest has been placed.
class ChestScene : public BattleScene {
 protected:
  void SetUp() override { Open({Character::CharacterName::Dadod, {}}); }

  /// The chest of that template standing in a room with its event.
  Chest& PlaceChest(const std::string& name = "Chest") {
    engine::GameObject* room = engine::GameObject::Create("ChestRoom");
    event = room->AddComponent<DungeonEvent>();
    engine::GameObject* made = engine::Instantiate(std::string(name), {kChestAt.x, kChestAt.y, -2.5f}, 0, &room->transform());
    Chest* chest = made->GetComponent<Chest>();
    // Linked by hand before any frame runs, which leaves a test room to add event properties
    // between this call and its first RunFrames.
    chest->dungeonEvent = event;
    return *chest;
  }

  void Click(Vector2 at) {
    Press(at);
    Release();
  }

  /// The items lying loose outside the bag that the hero does not own.
  static int LooseItems() {
    int count = 0;
    for (const Item2* item : Item2::allItems) {
      // Tests compare this count before and after a click, so whatever already lies loose cancels
      // out: only the difference is the loot.
      if (item->itemMovement && !item->itemMovement->inGrid && !item->isOwned && !item->destroyed) ++count;
    }
    return count;
  }

  static const Enemy* Mimic() {
    for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
      // Matched by prefix, so a suffix on the object's name does not matter. Null means that no
      // mimic stands in the scene.
      if (enemy->gameObject().name.starts_with("Chest Mimic")) return enemy;
    }
    return nullptr;
  }

  static void AddProperty(RunProperty type, int value = 0) {
    // Nothing takes the property off again, so it holds for the rest of the test.
    RunTypeManager::Find()->runProperties.push_back(std::make_shared<RunType::RunProperty>(type, value));
  }

  DungeonEvent* event = nullptr;
};

TEST_F(ChestScene, AClickOpensTheChestAMomentLaterWithItsLootAndASecondClickDoesNothing) {
  Chest& chest = PlaceChest();
  // The plain reference cannot tell whether the chest still exists after the wait; this handle
  // can, and it is asserted before the chest is read again.
  const engine::Ref<Chest> opened(&chest);
  engine.RunFrames(2);
  const int before = LooseItems();
  Click(kChestAt);
  Click(kChestAt);  // pressed twice quickly
  EXPECT_TRUE(chest.isOpen);
  EXPECT_EQ(LooseItems(), before) << "the chest opens after a moment";
  engine.RunSeconds(1);
  ASSERT_TRUE(opened);
  EXPECT_EQ(LooseItems() - before, chest.LootCount());
  // Pins the number as well, because comparing the loot with LootCount alone would also pass if
  // both were wrong in the same way.
  EXPECT_EQ(chest.LootCount(), 4);
  EXPECT_EQ(chest.GetComponent<engine::SpriteRenderer>()->sprite, chest.openSprite);
  // A property the event does not carry reads as -1, so any other value means that the room was
  // marked finished.
  EXPECT_NE(event->GetEventPropertyValue(Property::finished), -1);

  Click(kChestAt);
  engine.RunSeconds(1);
  EXPECT_EQ(LooseItems() - before, 4) << "opened once";
}

TEST_F(ChestScene, APadlockedChestSaysItIsLockedUntilAKeyIsDroppedOnIt) {
  Chest& chest = PlaceChest("Padlocked Chest");
  engine::GameObject* key = engine::Instantiate(*DebugItemManager::main->GetItemByName("Iron Key"), {0, -3, 0}, 0);
  // The key disappears during the test, so it is held through a handle that can be tested for
  // emptiness.
  const engine::Ref<Item2> keyItem(key->GetComponent<Item2>());
  keyItem->isOwned = true;
  engine.RunSeconds(0.5f);

  Click(kChestAt);
  engine.RunSeconds(1);
  EXPECT_FALSE(chest.isOpen);
  // Compared with the text looked up under the same key, so the check does not depend on the
  // wording.
  EXPECT_EQ(run->popUps.back(), LangaugeManager::main->GetTextByKey("rte3"));

  // The drag starts from where the key lies now, not from where it was created, since half a
  // second and more has passed.
  DragAndDrop(At(*keyItem->itemMovement), kChestAt);
  engine.RunSeconds(1);
  EXPECT_TRUE(chest.isOpen);
  EXPECT_FALSE(chest.padlock);
  // Either outcome counts as used up: the object is already gone, or it still exists but is
  // flagged destroyed.
  EXPECT_TRUE(!keyItem || keyItem->destroyed) << "the key goes with the padlock";
}

TEST_F(ChestScene, AMimicMarkedChestFightsWithTheFloorsHealthAndPowers) {
  run->floor = 3;
  Chest& chest = PlaceChest();
  // Once the mimic replaces the chest the plain reference dangles, so after the click only this
  // handle is used.
  const engine::Ref<Chest> placed(&chest);
  event->AddEventProperty(Property::mimic, 1);
  engine.RunFrames(2);
  Click(kChestAt);
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(placed) << "the chest is gone";
  const Enemy* mimic = Mimic();
  ASSERT_NE(mimic, nullptr);
  EXPECT_EQ(mimic->health, 56);
  const engine::Vector2 power = mimic->possibleAttacks.front()->attacks.front()->powerRange;
  EXPECT_NEAR(power.x, 8.5714f, 1e-3f);
  EXPECT_NEAR(power.y, 10.2857f, 1e-3f);
  EXPECT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::outOfBattle; }, 10));
  // The event sits on the room, not on the chest, so it can still be read after the chest is gone.
  EXPECT_NE(event->GetEventPropertyValue(Property::finished), -1);
}

TEST_F(ChestScene, AMimicMarkOpensNormallyOnACursedChestABossFloorOrInABossRush) {
  struct Case {
    const char* name;
    const char* chest;
    bool bossFloor;
    bool bossRush;
  };
  // Each row switches on a single exemption, so the name in a failure message points at the rule
  // that broke.
  const Case cases[] = {
      {"cursed chest", "Cursed Chest", false, false},
      {"boss floor", "Chest", true, false},
      {"boss rush", "Chest", false, true},
  };
  for (const Case& c : cases) {
    // A fresh level for each case keeps the boss floor of the second case from leaking into the
    // third.
    auto level = std::make_shared<DungeonLevel>();
    level->currentFloor = c.bossFloor ? DungeonLevel::Floor::boss : DungeonLevel::Floor::first;
    run->dungeonLevel = level;
    // The property stays on the run, so this case has to be the last row; any row after it would
    // be exempt as well.
    if (c.bossRush) AddProperty(RunProperty::bossRush);
    run->floor = 3;
    Chest& chest = PlaceChest(c.chest);
    const engine::Ref<Chest> placed(&chest);
    event->AddEventProperty(Property::mimic, 1);
    engine.RunFrames(2);
    chest.OpenChest();
    engine.RunFrames(2);
    EXPECT_TRUE(placed) << c.name;
    EXPECT_EQ(Mimic(), nullptr) << c.name;
    // Destroying the parent room takes the chest and its event along, so the next case starts with
    // an empty spot. The guard matters because a failed expectation does not stop the loop, and
    // the reference would then dangle.
    if (placed) engine::Destroy(&chest.transform().parent()->gameObject());
    engine.RunFrames(2);
  }
}

TEST_F(ChestScene, APadlockedChestLosesTheMimicMarkWhenItStarts) {
  PlaceChest("Padlocked Chest");
  // Added before the first frames, so the mark is there when the chest starts and its absence
  // afterwards is the chest's doing.
  event->AddEventProperty(Property::mimic, 1);
  engine.RunFrames(2);
  EXPECT_EQ(event->GetEventPropertyValue(Property::mimic), -1);
}

TEST_F(ChestScene, TheLootCountFollowsTheRunsExtraAndZodosFloors) {
  AddProperty(RunProperty::chestsContainExtra, 1);
  Chest& chest = PlaceChest();
  engine.RunFrames(2);
  EXPECT_EQ(chest.LootCount(), 5);
  hero->characterName = Character::CharacterName::Zodo;
  // The same chest answers differently without being placed again, so the count is worked out at
  // each call. With the extra of 1 still in force, Dadod gets 5, Zodo 4, and Zodo on a boss floor
  // 6.
  EXPECT_EQ(chest.LootCount(), 4);
  auto level = std::make_shared<DungeonLevel>();
  level->currentFloor = DungeonLevel::Floor::boss;
  run->dungeonLevel = level;
  EXPECT_EQ(chest.LootCount(), 6);
  hero->characterName = Character::CharacterName::Dadod;
}

TEST_F(ChestScene, TheVictoryChestGrantsTheMissionsBackupRewardsAndOpensTheDoorOutBesideTheStart) {
  // Two catalogue items the player has not unlocked: the mission's own reward and its backup.
  std::vector<engine::GameObject*> locked;
  // Catalogue entries may be empty handles, hence the check before the dereference. The search
  // stops at two, and the assertion below protects the indexing.
  for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
    if (item && !MetaProgressSaveManager::main->ItemIsUnlocked(*item)) locked.push_back(&item->gameObject());
    if (locked.size() == 2) break;
  }
  ASSERT_EQ(locked.size(), 2u);
  // A copy, so replacing the reward lists leaves the shared mission asset untouched.
  auto mission = std::make_shared<Missions>(*RunTypeAssets::Get().FindMission("The First Descent"));
  mission->rewards = {engine::Ref<engine::GameObject>(locked[0])};
  mission->rewardsBackup = {engine::Ref<engine::GameObject>(locked[1])};
  Singleton::Instance->mission = mission;

  Chest& chest = PlaceChest("Victory Chest");
  engine.RunFrames(2);
  Click(kChestAt);
  engine.RunSeconds(1);
  EXPECT_TRUE(MetaProgressSaveManager::main->ItemIsUnlocked(locked[1]->name)) << "the backup list stands in";
  EXPECT_FALSE(MetaProgressSaveManager::main->ItemIsUnlocked(locked[0]->name));
  // The door out stands beside the hero, where the run's doors stand.
  const auto doorsBesideTheHero = [&] {
    std::vector<const engine::Transform*> found;
    for (const Door* door : engine::FindObjectsOfType<Door>()) {
      // The door's parent is the exit, and an exit counts only if it shares the hero's parent;
      // doors elsewhere in the scene are ignored.
      const engine::Transform* exit = door->transform().parent();
      if (exit && exit->parent() == hero->transform().parent()) found.push_back(exit);
    }
    return found;
  };
  ASSERT_TRUE(doorsBesideTheHero().empty());
  engine.RunSeconds(1.2f);
  ASSERT_EQ(doorsBesideTheHero().size(), 1u) << "the door out follows the rewards once the chest has faded";
  // The vector is a temporary, but the transform it points to belongs to the scene, so the
  // reference stays valid.
  const engine::Transform& exit = *doorsBesideTheHero().front();
  EXPECT_FLOAT_EQ(exit.localPosition().x, run->spawnPosition->localPosition().x - 1);
  EXPECT_TRUE(chest.isOpen);
  Singleton::Instance->mission = nullptr;
}

// Not derived from ChestScene, whose SetUp always opens the scene with Dadod; here the test body
// opens it with the hero under test.
class ChestLoot : public BattleScene, public ::testing::WithParamInterface<Character::CharacterName> {};

TEST_P(ChestLoot, TheLootLiesBesideTheBagsFrame) {
  Open({GetParam(), {}});
  engine::GameObject* room = engine::GameObject::Create("ChestRoom");
  auto* event = room->AddComponent<DungeonEvent>();
  Chest* chest = engine::Instantiate(std::string("Chest"), {kChestAt.x, kChestAt.y, -2.5f}, 0, &room->transform())->GetComponent<Chest>();
  chest->dungeonEvent = event;
  engine.RunFrames(2);
  std::vector<const ItemMovement*> before;
  for (const ItemMovement* item : ItemMovement::allItems) before.push_back(item);
  Press(kChestAt);
  Release();
  engine.RunSeconds(2);  // opened, and the loot has glided to its places
  int loot = 0;
  for (const ItemMovement* item : ItemMovement::allItems) {
    // What is neither in the grid, nor inactive, nor present before the click is taken as loot.
    if (item->inGrid || !item->gameObject().activeInHierarchy() || std::count(before.begin(), before.end(), item)) continue;
    ++loot;
    const Vector2 at = item->transform().position();
    EXPECT_FALSE(ModularBackpack::AnyFrameCovers(at, item->size)) << item->gameObject().name << " at " << at.x << ", " << at.y;
  }
  // Without this count the test would pass when no loot appeared, since the loop would then check
  // nothing.
  EXPECT_EQ(loot, chest->LootCount());
}

std::string HeroOf(const ::testing::TestParamInfo<Character::CharacterName>& info) {
  // Indexed by the enum's numeric value, so the names must keep the enum's order. A hero added to
  // the suite needs an entry here, or the index reads a wrong name or runs past the end.
  const char* const heroes[] = {"Any", "Dadod", "Vaduzur", "Zodo", "VE8", "Zuvizuvu"};
  return heroes[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(FiveHeroes, ChestLoot,
                         ::testing::Values(Character::CharacterName::Dadod, Character::CharacterName::Vaduzur,
                                           Character::CharacterName::Zodo, Character::CharacterName::VE8,
                                           Character::CharacterName::Zuvizuvu),
                         HeroOf);

}  // namespace
}  // namespace scenario
