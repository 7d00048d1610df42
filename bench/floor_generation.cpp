// A `second` floor built from the shipped room blocks: three blocks, their corridors, the hero's
// start, the exit chosen by path searches and the validation, over the physics steps the
// generation waits for (the frames cost no real time: the figure is the CPU time they take).
#include <benchmark/benchmark.h>

#include <memory>

#include "dungeon/doom_room_block_templates.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

using namespace engine;

namespace {

struct Floor {
  std::unique_ptr<HeadlessEngine> engine = std::make_unique<HeadlessEngine>(SATCHEL_CONTENT_DIR);
  std::shared_ptr<DungeonLevel> level = std::make_shared<DungeonLevel>();
  DungeonSpawner* spawner = nullptr;

  Floor() {
    GameObject* director = GameObject::Create("GameManager");
    director->SetActive(false);
    auto* run = director->AddComponent<GameManager>();
    run->dungeonLevel = level;
    level->currentFloor = DungeonLevel::Floor::second;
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
}
BENCHMARK(BM_SecondFloor)->Unit(benchmark::kMillisecond);

}  // namespace
