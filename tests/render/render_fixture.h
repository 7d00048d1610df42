#pragma once
// Shared set-up of the drawing tests: a headless engine, a main camera at the reference
// resolution, and solid-colour sprites made in code.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"

namespace engine::testing {

/// A texture of one colour, `size` pixels square.
inline TexturePtr SolidTexture(Color32 colour, int size = 64) {
  auto texture = std::make_shared<Texture2D>(size, size);
  texture->Fill(colour);
  return texture;
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::black();
    pixelPerfect = cameraObject->AddComponent<PixelPerfectCamera>();
  }

  SpriteRenderer* AddSprite(const std::string& name, Color32 colour, Vector3 position, int order = 0,
                            int pixels = 64) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Create(SolidTexture(colour, pixels));
    renderer->sortingOrder = order;
    return renderer;
  }

  /// Pixel colour at screen point (x, y) from the bottom-left.
  Color32 At(const Texture2D& frame, int x, int y) const { return frame.GetPixel32(x, y); }

  HeadlessEngine engine;
  Camera* camera = nullptr;
  PixelPerfectCamera* pixelPerfect = nullptr;
};

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};

}  // namespace engine::testing
