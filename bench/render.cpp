// Drawing 5,000 sprite renderers headless: gathering and sorting their quads, and rasterising
// one 1280x720 frame of them in software. bench/window.cpp draws the same scene in the window.
#include <benchmark/benchmark.h>

#include "bench/sprite_scene.h"
#include "platform/render/render_system.h"
#include "platform/testing/headless_engine.h"

namespace {
using namespace engine;

void BM_BuildAndSortDrawList(benchmark::State& state) {
  HeadlessEngine engine;
  Camera* camera = bench::BuildSpriteScene();
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    RenderSystem::current().BuildDrawList(*camera, {1280, 720}, list);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.SetItemsProcessed(state.iterations() * bench::kSprites);
}
BENCHMARK(BM_BuildAndSortDrawList)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame1280x720(benchmark::State& state) {
  HeadlessEngine engine;
  bench::BuildSpriteScene();
  Texture2D frame(1280, 720);
  for (auto _ : state) {
    RenderSystem::current().RenderFrame(frame);
    benchmark::DoNotOptimize(frame.rows().data());
  }
  state.SetItemsProcessed(state.iterations() * bench::kSprites);
}
BENCHMARK(BM_SoftwareFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
