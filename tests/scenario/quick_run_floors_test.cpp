// The quick run's floors in the scene "Game", as the spawner builds them from the shipped levels:
// every zone of the run places on its first floor fights, a chest, a chance event speaking with
// the zone's own figures, its mini-game, a click item and its special room; on its second floor
// the padlocked chest with the key to open it; on its boss floor the merchant before the boss
// and a door to each zone of the next step, and on the run's last boss floor the prize instead.
#include <set>

#include "battle_scene.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_encounter2.h"
#include "dungeon/event_npc.h"
#include "platform/core/template_origin.h"

namespace scenario {
namespace {

using Floor = DungeonLevel::Floor;
using Type = DungeonEvent::DungeonEventType;

class QuickRunFloors : public BattleScene {
 protected:
  void SetUp() override { Open({Character::CharacterName::Dadod, {}}); }

  /// Builds the floor of that kind of the zone at that step of the run, as a door into it does.
  void Build(DungeonLevel::Zone zone, int step, Floor kind) {
    run->zoneNumber = step;
    run->floor = step * 3 + 1 + static_cast<int>(kind == Floor::second) + 2 * static_cast<int>(kind == Floor::boss);
    if (!run->dungeonLevel || run->dungeonLevel->zone != zone) {
      // Leaving a level forgets the boss chosen for it, as the run director does at its door.
      DungeonSpawner::main->ClearPropertiesByType(DungeonSpawner::DungeonProperty::Type::chosenBoss);
    }
    run->SetLevel(zone);
    ASSERT_EQ(run->dungeonLevel->zone, zone);
    run->dungeonLevel->currentFloor = kind;
    DungeonSpawner::main->StartCoroutine(DungeonSpawner::main->SpawnChambers());
    engine.RunSeconds(2);
  }

  /// The names of the templates the floor's events were made from, one entry an event.
  static std::multiset<std::string> Placed() {
    std::multiset<std::string> names;
    for (const DungeonEvent* event : DungeonEvent::FindAllDungeonEvents()) {
      const engine::GameObject* origin = engine::TemplateOrigin(event->gameObject());
      names.insert(origin ? origin->name : event->gameObject().name);
    }
    return names;
  }

  /// What the floor's chance rooms bring: figures speaking for the level's events.
  static std::vector<std::string> ChanceFigures() {
    std::vector<std::string> figures;
    for (const DungeonEvent* event : DungeonEvent::FindDungeonEventsOfType(Type::Chance)) {
      const engine::GameObject* origin = engine::TemplateOrigin(event->gameObject());
      if (!origin || origin->name != "Chance Room") continue;
      EXPECT_FALSE(event->itemsToSpawn.empty());
      if (event->itemsToSpawn.empty()) continue;
      EXPECT_NE(event->itemsToSpawn.front()->GetComponentInChildren<EventNPC>(true), nullptr);
      figures.push_back(event->itemsToSpawn.front()->name);
    }
    return figures;
  }

  static std::vector<int> DoorNumbers() {
    std::vector<int> numbers;
    for (const DungeonEvent* exit : DungeonEvent::FindDungeonEventsOfType(Type::Exit)) numbers.push_back(exit->doorNumber);
    std::ranges::sort(numbers);
    return numbers;
  }
};

TEST_F(QuickRunFloors, EveryZoneOfTheRunPlacesItsRoomsOnEachKindOfFloor) {
  struct Zone {
    DungeonLevel::Zone zone;
    int step;
    const char* miniGame;
    const char* specialRoom;
  };
  using Z = DungeonLevel::Zone;
  const Zone zones[] = {
      {Z::dungeon, 0, "WheelRoom", "LocketRoom"},         {Z::theBramble, 0, "CardPairsRoom", "HermitRoom"},
      {Z::deepCave, 1, "DiceBoardRoom", "ScavengerRoom"}, {Z::EnchantedSwamp, 1, "DropBoardRoom", "CourierRoom"},
      {Z::magmaCore, 2, "WheelRoom", "HermitRoom"},       {Z::ice, 2, "CardPairsRoom", "LocketRoom"},
  };
  for (const Zone& zone : zones) {
    SCOPED_TRACE(static_cast<int>(zone.zone));
    Build(zone.zone, zone.step, Floor::first);
    std::string reason;
    EXPECT_TRUE(DungeonSpawner::main->IsCurrentFloorLayoutValid(reason)) << reason;
    std::multiset<std::string> placed = Placed();
    EXPECT_GE(placed.count("Fight Room"), 3u);
    EXPECT_EQ(placed.count("Chest Room"), 1u);
    EXPECT_EQ(placed.count(zone.miniGame), 1u);
    EXPECT_EQ(placed.count("ClickItemEvent"), 1u);
    EXPECT_EQ(placed.count(zone.specialRoom), 1u);
    EXPECT_EQ(placed.count("DungeonExit"), 1u);
    const std::vector<std::string> figures = ChanceFigures();
    ASSERT_FALSE(figures.empty()) << "a chance event speaks with one of the zone's figures";
    for (const std::string& figure : figures) {
      const auto& events = run->dungeonLevel->eventEncounters;
      EXPECT_TRUE(std::ranges::any_of(events, [&](const auto& e) { return e->eventType.front()->name == figure; })) << figure;
    }
    for (const DungeonEvent* fight : DungeonEvent::FindDungeonEventsOfType(Type::Enemy)) {
      EXPECT_FALSE(fight->itemsToSpawn.empty()) << "every fight brings an enemy group";
    }

    Build(zone.zone, zone.step, Floor::second);
    EXPECT_TRUE(DungeonSpawner::main->IsCurrentFloorLayoutValid(reason)) << reason;
    placed = Placed();
    EXPECT_GE(placed.count("Fight Room"), 4u);
    EXPECT_EQ(placed.count("Padlocked Chest Room"), 1u);
    EXPECT_EQ(placed.count("Key Room"), 1u) << "the padlock's key lies on the same floor";

    Build(zone.zone, zone.step, Floor::boss);
    placed = Placed();
    EXPECT_EQ(placed.count("Merchant Room"), 1u);
    ASSERT_EQ(placed.count("Boss Room"), 1u);
    const DungeonEvent* boss = DungeonEvent::FindDungeonEventsOfType(Type::Enemy).front();
    const auto& bosses = run->dungeonLevel->enemyEncounters;
    ASSERT_FALSE(boss->itemsToSpawn.empty());
    EXPECT_TRUE(std::ranges::any_of(bosses, [&](const auto& group) {
      return group->floor == Floor::boss && group->enemiesInGroup == boss->itemsToSpawn;
    })) << "the boss room brings one of the level's boss groups";
    if (zone.step < 2) {
      EXPECT_EQ(DoorNumbers(), (std::vector{0, 1})) << "a door to each zone of the next step";
      EXPECT_EQ(placed.count("Prize Room"), 0u);
    } else {
      EXPECT_EQ(DoorNumbers(), (std::vector{0})) << "the door that goes on into the next loop";
      const auto prizes = std::ranges::count_if(DungeonEvent::FindDungeonEventsOfType(Type::Chance), [](const DungeonEvent* e) {
        return !e->itemsToSpawn.empty() && e->itemsToSpawn.front()->name == "Quick Run Prize";
      });
      EXPECT_EQ(prizes, 1) << "the last boss floor holds the prize";
    }
  }
}

}  // namespace
}  // namespace scenario
