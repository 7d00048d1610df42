// Every kind of drawing the engine has, in one frame of the real window, drawn through the GPU
// and in software: the pictures match. The frame holds sprite masks cut at a textured mask's
// alpha (inside and outside), a turned translucent sprite, a stretched smooth-filtered sprite, a
// sliced panel, a line, text, quads clipped at fractional edges, a second camera's viewport,
// and, lit by a global and a point light, an outlined sprite, world text and a camera canvas.
#include "platform/backend/sdl/gl_presenter.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/light_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "window_fixture.h"

namespace window_testing {
namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::TexturePtr;

/// A square picture with a gradient, so that sampling faults show.
TexturePtr Gradient(int size, uint8_t alpha = 255) {
  auto texture = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, Color32{uint8_t(x * 255 / size), uint8_t(y * 255 / size), 90, alpha});
  }
  return texture;
}

/// A round mask: opaque inside the circle, its alpha falling off towards the edge.
TexturePtr Disc(int size) {
  auto texture = std::make_shared<Texture2D>(size, size);
  const float r = float(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r) / r;
      texture->SetPixel(x, y, Color32{255, 255, 255, uint8_t(std::clamp(1.5f - d, 0.0f, 1.0f) * 255)});
    }
  }
  return texture;
}

SpriteRenderer* AddSprite(const char* name, TexturePtr texture, engine::Vector3 position, int order) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite::Create(std::move(texture));
  renderer->sortingOrder = order;
  return renderer;
}

Camera* AddCamera(const char* name, engine::Vector3 position, engine::Rect viewport, float depth, Color background) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  auto* camera = go->AddComponent<Camera>();
  go->AddComponent<engine::PixelPerfectCamera>();
  camera->rect = viewport;
  camera->depth = depth;
  camera->backgroundColor = background;
  return camera;
}

engine::Light2D* AddLight(engine::Light2DType type, float intensity, engine::Vector3 position) {
  GameObject* go = GameObject::Create("light");
  go->transform().SetPosition(position);
  auto* light = go->AddComponent<engine::Light2D>();
  light->lightType = type;
  light->intensity = intensity;
  return light;
}

TEST_F(GameWindow, EveryKindOfDrawingLooksTheSameThroughTheGpuAndInSoftware) {
  Window window(WindowDrawing::Gpu);
  ASSERT_TRUE(window.backend->ok());
  AddCamera("Main Camera", {0, 0, -10}, {0, 0, 1, 1}, 0, {0.1f, 0.1f, 0.2f, 1})->gameObject().tag = "MainCamera";
  AddCamera("Corner Camera", {3, 2, -10}, {0.7f, 0.7f, 0.3f, 0.3f}, 1, {0.3f, 0.1f, 0.1f, 1});

  // The hero shows only inside the round mask, its shadow only outside.
  GameObject* maskObject = GameObject::Create("door mask");
  maskObject->transform().SetPosition({-6, 0, 0});
  maskObject->AddComponent<engine::SpriteMask>()->sprite = Sprite::Create(Disc(192));
  AddSprite("hero", Gradient(256), {-6, 0, 0}, 1)->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  AddSprite("shadow", Gradient(128), {-4.5f, 1, 0}, 2)->maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;

  SpriteRenderer* turned = AddSprite("turned", Gradient(96, 200), {-1, 1, 0}, 3);
  turned->transform().SetRotationZ(33);
  turned->color = {1, 0.8f, 0.6f, 0.7f};
  turned->flipX = true;

  TexturePtr smooth = Gradient(8);
  smooth->filterMode = engine::FilterMode::Bilinear;
  AddSprite("smooth", smooth, {2, -2, 0}, 0)->transform().SetLocalScale({17.3f, 11.1f, 1});

  auto panelTexture = Gradient(12);
  GameObject* panelObject = GameObject::Create("panel");
  panelObject->transform().SetPosition({4, 1, 0});
  auto* panel = panelObject->AddComponent<SpriteRenderer>();
  panel->sprite = Sprite::Create(panelTexture, {0, 0, 12, 12}, {0.5f, 0.5f}, 16, {3, 3, 3, 3});
  panel->drawMode = engine::SpriteDrawMode::Sliced;
  panel->size = {3.3f, 1.7f};
  panel->sortingOrder = 4;

  auto* line = GameObject::Create("path")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{-8, -4, 0}, {-2, -3, 0}, {0, -5, 0}});
  line->startWidth = 0.3f;
  line->endWidth = 0.1f;
  line->startColor = Color::red();
  line->endColor = {0, 0, 1, 0.5f};

  // Screen-space quads clipped at fractional edges, and text, on top of every camera.
  const int overlay = engine::RenderSystem::current().AddOverlay([](engine::DrawList& list, engine::Vector2Int) {
    const engine::Rect clip{100.4f, 600.6f, 181.3f, 70.5f};
    list.AddRect({80, 580, 240, 120}, nullptr, {0, 0, 1, 1}, {0.2f, 0.8f, 0.3f, 0.6f}, {0, 1, 0}, clip);
    list.AddRect({150.5f, 590.25f, 90.5f, 90.5f}, nullptr, {0, 0, 1, 1}, {0.9f, 0.9f, 0.1f, 1}, {0, 2, 0}, clip);
    if (auto font = engine::FontLibrary::current().Default()) {
      font->DrawText(list, "Fight! 开战 12/12", 28, {420, 640}, {1, 1, 1, 1}, {0, 3, 0});
    }
  });

  window.game->RunFrames(2);
  ExpectBothPathsAlike(window, "drawing-paths");

  // Lights, an outline, world text and a camera canvas between sprites.
  AddLight(engine::Light2DType::Global, 0.7f, {0, 0, 0});
  engine::Light2D* door = AddLight(engine::Light2DType::Point, 1, {6, -3, 0});
  door->color = {1, 0.7f, 0.3f, 1};
  door->pointLightInnerRadius = 0.5f;
  door->pointLightOuterRadius = 2.5f;
  SpriteRenderer* carving = AddSprite("carving", Gradient(48, 255), {6, -3, 0}, 6);
  auto outline = std::make_shared<engine::Material>("defaultCarving");
  outline->shader = engine::MaterialShader::Outline;
  outline->color = {1, 1, 0.2f, 1};
  outline->SetFloat("_Thick", 3);
  carving->SetSharedMaterial(outline);
  carving->transform().SetRotationZ(20);
  GameObject* labelObject = GameObject::Create("gold amount");
  labelObject->transform().SetPosition({6, -1.5f, 0});
  labelObject->transform().SetLocalScale({1 / 64.0f, 1 / 64.0f, 1});
  auto* label = labelObject->AddComponent<engine::TextLabel>();
  label->rectTransform().SetSizeDelta({200, 50});
  label->fontSize = 30;
  label->alignment = engine::TextAlignment::Center;
  label->SetText("+25 金");
  labelObject->AddComponent<engine::WorldText>()->sortingOrder = 7;
  GameObject* canvasObject = GameObject::Create("PrimaryCanvas");
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->SetSortingOrder(2);
  GameObject* fade = GameObject::Create("fade", &canvasObject->transform());
  fade->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 200});
  fade->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
  canvas->FitToScreen();
  window.game->RunFrames(2);
  ExpectBothPathsAlike(window, "drawing-paths-lit");

  // The GPU's masks cut where the software's do (the global light dims the background's sprites only).
  window.backend->UseDrawing(WindowDrawing::Gpu);
  TexturePtr shot = window.backend->ReadWindowPixels();
  ASSERT_TRUE(shot);
  const Color32 background{26, 26, 51, 255};
  EXPECT_NE(shot->GetPixel32(640 - 6 * 64, 360), background) << "the hero inside the mask";
  EXPECT_EQ(shot->GetPixel32(640 - 6 * 64 - 100, 360 - 100), background) << "the hero outside the mask";
  EXPECT_NE(shot->GetPixel32(640 - 4 * 64, 360 + 64 + 40), background) << "the shadow outside the mask";
  engine::RenderSystem::current().RemoveOverlay(overlay);
}

}  // namespace
}  // namespace window_testing
