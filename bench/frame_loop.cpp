// The frame loop's own cost: one frame with 10,000 live objects, each with an empty per-frame
// call, and 1,000 sequences waiting on seconds that do not run out during the benchmark.
#include <benchmark/benchmark.h>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"

namespace {

class EmptyUpdate : public engine::Cloneable<EmptyUpdate> {
 protected:
  void Update() override {}
};

class Waiter : public engine::Cloneable<Waiter> {
 public:
  engine::Coroutine WaitLong() { co_await engine::WaitForSeconds(1e9f); }
};

void BM_FrameWithTenThousandObjects(benchmark::State& state) {
  engine::HeadlessEngine engine;
  for (int i = 0; i < 10'000; ++i) engine::GameObject::Create("object")->AddComponent<EmptyUpdate>();
  auto* waiter = engine::GameObject::Create("sequences")->AddComponent<Waiter>();
  for (int i = 0; i < 1'000; ++i) waiter->StartCoroutine(waiter->WaitLong());
  engine.RunFrames(3);  // past the first frame's Start calls
  for (auto _ : state) engine.Step();
  state.SetLabel("10000 Update calls, 1000 waiting sequences");
}
BENCHMARK(BM_FrameWithTenThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
