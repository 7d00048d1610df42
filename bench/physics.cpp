// Physics queries among 5,000 colliders laid on whole-unit cells, as a full backpack and town
// would have them.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

constexpr int kColumns = 100, kRows = 50;  // 5,000 unit boxes

std::unique_ptr<HeadlessEngine> MakeWorld() {
  auto engine = std::make_unique<HeadlessEngine>();
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      auto* go = GameObject::Create("cell");
      go->transform().SetPosition({x + 0.5f, y + 0.5f});
      go->AddComponent<BoxCollider2D>();
    }
  }
  (void)Physics2D::OverlapPointAll({0.5f, 0.5f});  // builds the index
  return engine;
}

void PointQuery(benchmark::State& state) {
  auto engine = MakeWorld();
  int i = 0;
  for (auto _ : state) {
    Vector2 at{float(i % kColumns) + 0.5f, float((i / kColumns) % kRows) + 0.5f};
    benchmark::DoNotOptimize(Physics2D::OverlapPointAll(at));
    ++i;
  }
}
BENCHMARK(PointQuery);

// An item of two cells turned a quarter, tested at 0.98 of its size as the placement rules do.
void TurnedBoxQuery(benchmark::State& state) {
  auto engine = MakeWorld();
  int i = 0;
  for (auto _ : state) {
    Vector2 at{float(i % (kColumns - 2)) + 1.5f, float((i / kColumns) % (kRows - 2)) + 1};
    benchmark::DoNotOptimize(Physics2D::OverlapBoxAll(at, {2 * 0.98f, 0.98f}, 90));
    ++i;
  }
}
BENCHMARK(TurnedBoxQuery);

// One collider moves each time: the index refreshes that one only.
void PointQueryAfterAMove(benchmark::State& state) {
  auto engine = MakeWorld();
  auto* mover = GameObject::Create("mover");
  mover->AddComponent<BoxCollider2D>();
  int i = 0;
  for (auto _ : state) {
    mover->transform().SetPosition({float(i % kColumns) + 0.5f, 0.5f});
    benchmark::DoNotOptimize(Physics2D::OverlapPointAll({float(i % kColumns) + 0.5f, 0.5f}));
    ++i;
  }
}
BENCHMARK(PointQueryAfterAMove);

}  // namespace
