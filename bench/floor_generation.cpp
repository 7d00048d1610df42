// A `second` floor built from the shipped room blocks: three blocks, their corridors, the hero's
// start, the exit chosen by path searches, the crypt's fights and a chance event placed in their
// slots, and the validation, over the physics steps the generation waits for (the frames cost no
// real time: the figure is the CPU time they take).
#include <benchmark/benchmark.h>

#include <memory>

#include "dungeon/doom_room_block_templates.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_events_to_spawn.h"
#include "dungeon/dungeon_level_assets.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

using namespace engine;

namespace {

using Spawn = DungeonSpawner::DungeonEventSpawn;

/// A spawn of copies of the event between the two numbers, in slots of the kind.
Spawn Copies(GameObject* event, Vector2 num, Spawn::Type type) {
  Spawn spawn;
  spawn.prefabList = {event};
  spawn.num = num;
  spawn.type = type;
  return spawn;
}

struct Floor {
  std::unique_ptr<HeadlessEngine> engine = std::make_unique<HeadlessEngine>(engine::source_tree::Content());
  std::shared_ptr<DungeonLevel> level = std::make_shared<DungeonLevel>();
  DungeonSpawner* spawner = nullptr;

  Floor() {
    GameObject* director = GameObject::Create("GameManager");
    director->SetActive(false);
    auto* run = director->AddComponent<GameManager>();
    run->dungeonLevel = level;
    level->currentFloor = DungeonLevel::Floor::second;
    // The crypt's enemy groups, and fights and chance events as an authored second floor has them.
    if (const auto crypt = DungeonLevelAssets::Get().FindLevel("The Crypt")) level->enemyEncounters = crypt->enemyEncounters;
    GameObject* fight = engine::Templates::Create("BenchFight");
    fight->AddComponent<DungeonEvent>()->dungeonEventType = DungeonEvent::DungeonEventType::Enemy;
    GameObject* chance = engine::Templates::Create("BenchChance");
    chance->AddComponent<DungeonEvent>()->dungeonEventType = DungeonEvent::DungeonEventType::Chance;
    auto spawns = std::make_shared<DungeonLevel::DungeonEventsToSpawn>();
    spawns->floor = DungeonLevel::Floor::second;
    spawns->itemsToSpawnOnMap = {Copies(fight, {2, 3}, Spawn::Type::mainPath),
                                 Copies(fight, {2, 3}, Spawn::Type::optionalDanger),
                                 Copies(chance, {2, 4}, Spawn::Type::optional)};
    level->itemsToSpawnOnMap.push_back(spawns);
    GameObject* map = GameObject::Create("Map");
    GameObject::Create("RoomsParent", &map->transform())->tag = "RoomsParent";
    spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
    spawner->gameManager = run;
    DoomRoomBlockTemplates::Install(*spawner);
    spawner->player = GameObject::Create("DungeonPlayer", &map->transform());
    spawner->player->AddComponent<DungeonPlayer>();
  }
};

void BM_SecondFloor(benchmark::State& state) {
  Floor floor;
  Random::InitState(38);
  for (auto _ : state) {
    const CoroutineHandle generation = floor.spawner->StartCoroutine(floor.spawner->SpawnChambers());
    floor.engine->RunUntil([&] { return !generation.running(); }, 30);
  }
  // The events of the last floor built, the exit among them: the encounters were placed.
  state.counters["events"] = static_cast<double>(FindObjectsOfType<DungeonEvent>().size());
}
BENCHMARK(BM_SecondFloor)->Unit(benchmark::kMillisecond);

}  // namespace
