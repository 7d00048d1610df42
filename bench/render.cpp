// Drawing 5,000 sprite renderers: gathering and sorting their quads, and rasterising one
// 1280x720 frame of them in software.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"

namespace {
using namespace engine;

constexpr int kSprites = 5000;

/// A scene of item-sized sprites scattered over the screen at mixed sorting orders.
struct SpriteScene {
  HeadlessEngine engine;
  Camera* camera = nullptr;

  SpriteScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<PixelPerfectCamera>();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-10, 10), y(-5.6f, 5.6f), rotation(0, 360);
    std::uniform_int_distribution<int> order(0, 20), colour(0, 255);
    auto texture = std::make_shared<Texture2D>(64, 64);
    for (int py = 0; py < 64; ++py) {
      for (int px = 0; px < 64; ++px) texture->SetPixel(px, py, Color32{uint8_t(px * 4), uint8_t(py * 4), 128, 255});
    }
    SpritePtr sprite = Sprite::Create(texture);
    for (int i = 0; i < kSprites; ++i) {
      GameObject* go = GameObject::Create("Item");
      go->transform().SetPosition({x(random), y(random), 0});
      if (i % 4 == 0) go->transform().SetRotationZ(rotation(random));  // a quarter are turned
      auto* renderer = go->AddComponent<SpriteRenderer>();
      renderer->sprite = sprite;
      renderer->sortingOrder = order(random);
      renderer->color = {1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f};  // a third blend
    }
  }
};

void BM_BuildAndSortDrawList(benchmark::State& state) {
  SpriteScene scene;
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    RenderSystem::current().BuildDrawList(*scene.camera, {1280, 720}, list);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BuildAndSortDrawList)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame1280x720(benchmark::State& state) {
  SpriteScene scene;
  Texture2D frame(1280, 720);
  for (auto _ : state) {
    RenderSystem::current().RenderFrame(frame);
    benchmark::DoNotOptimize(frame.rows().data());
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
