// The hero's sight on a floor of 40 rooms (an 8 by 5 block, a fight barring every third room):
// one or two path searches per room, at every showing of the map and every arrival.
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

constexpr int kColumns = 8, kRows = 5;

struct Floor {
  std::unique_ptr<HeadlessEngine> engine = std::make_unique<HeadlessEngine>();
  DungeonPlayer* hero = nullptr;

  Floor() {
    for (int x = 0; x < kColumns; ++x) {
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
  Floor floor;
  for (auto _ : state) floor.hero->FindReachableEvents();
}
BENCHMARK(BM_FindReachableEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
