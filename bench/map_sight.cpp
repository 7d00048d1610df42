// The hero's sight on floors of 20 to 160 rooms (blocks of five rows, a fight barring every
// third room, half of them timed), at every showing of the map and every arrival; beside it, the
// same answers by a path search per room (and a second for timed rooms), as sight was found before.
#include <benchmark/benchmark.h>

#include <memory>

#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

constexpr int kRows = 5;

struct Floor {
  std::unique_ptr<HeadlessEngine> engine = std::make_unique<HeadlessEngine>();
  DungeonPlayer* hero = nullptr;

  explicit Floor(int columns) {
    for (int x = 0; x < columns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        GameObject* go = GameObject::Create("Room");
        go->transform().SetPosition({float(x), float(y), 0});
        go->AddComponent<SpriteRenderer>();
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<DungeonRoom>();
        go->AddComponent<DungeonRoomSelector>();
        if ((x * kRows + y) % 3 == 2) {
          auto* fight = GameObject::Create("Fight", &go->transform())->AddComponent<DungeonEvent>();
          fight->turnsToExpire = (x + y) % 2 == 0 ? 5 : -1;  // half of them timed: a second search
        }
      }
    }
    for (DungeonRoom* room : DungeonRoom::GetAllRooms()) room->GetComponent<DungeonRoomSelector>()->RefreshRoomConnections();
    GameObject* figure = GameObject::Create("DungeonPlayer");
    hero = figure->AddComponent<DungeonPlayer>();
    engine->RunFrames(1);
  }
};

void BM_FindReachableEvents(benchmark::State& state) {
  Floor floor(int(state.range(0)));
  for (auto _ : state) floor.hero->FindReachableEvents();
  state.counters["rooms"] = double(DungeonRoom::GetAllRooms().size());
}
BENCHMARK(BM_FindReachableEvents)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_SightBySearchesPerRoom(benchmark::State& state) {
  Floor floor(int(state.range(0)));
  std::vector<Vector2> path;
  for (auto _ : state) {
    int seen = 0;
    for (DungeonRoom* room : DungeonRoom::GetAllRooms()) {
      const Vector2 from = floor.hero->position(), to = room->position();
      bool visible = PathFinding::FindPath(from, to, DungeonPlayer::AcceptableSpaceToSeeThrough, path);
      const auto* event = room->GetComponentInChildren<DungeonEvent>();
      if (!visible && event && event->turnsToExpire != -1) {
        visible = PathFinding::FindPath(from, to, DungeonPlayer::AcceptableSpaceAnyRoom, path);
      }
      seen += visible ? 1 : 0;
    }
    benchmark::DoNotOptimize(seen);
  }
}
BENCHMARK(BM_SightBySearchesPerRoom)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
