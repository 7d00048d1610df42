#pragma once
// The 5,000-sprite scene the drawing benchmarks share: item-sized sprites scattered over the
// screen at mixed sorting orders, a quarter of them turned and a third blended.
#include <random>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace bench {

inline constexpr int kSprites = 5000;

/// Builds the scene in the running engine; returns its camera.
inline engine::Camera* BuildSpriteScene() {
  using namespace engine;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  Camera* camera = cameraObject->AddComponent<Camera>();
  cameraObject->AddComponent<PixelPerfectCamera>();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-10, 10), y(-5.6f, 5.6f), rotation(0, 360);
  std::uniform_int_distribution<int> order(0, 20);
  auto texture = std::make_shared<Texture2D>(64, 64);
  for (int py = 0; py < 64; ++py) {
    for (int px = 0; px < 64; ++px) texture->SetPixel(px, py, Color32{uint8_t(px * 4), uint8_t(py * 4), 128, 255});
  }
  SpritePtr sprite = Sprite::Create(texture);
  for (int i = 0; i < kSprites; ++i) {
    GameObject* go = GameObject::Create("Item");
    go->transform().SetPosition({x(random), y(random), 0});
    if (i % 4 == 0) go->transform().SetRotationZ(rotation(random));
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order(random);
    renderer->color = {1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f};
  }
  return camera;
}

}  // namespace bench
