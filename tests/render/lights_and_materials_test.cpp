// What the scene's 2D lights and the renderers' materials do to the picture: a global light dims
// or tints every sprite, a point light lights what stands near it and fades out at its radius,
// canvases stay unlit; a material tints its sprite, and the outline material draws its colour
// "_Thick" texels around the sprite's opaque pixels, past the sprite's own edges.
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/render/light_2d.h"
#include "platform/render/material.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

Light2D* AddLight(Light2DType type, Color color, float intensity, Vector3 position = {}) {
  GameObject* go = GameObject::Create(type == Light2DType::Global ? "Global Light 2D" : "Light 2D");
  go->transform().SetPosition(position);
  auto* light = go->AddComponent<Light2D>();
  light->lightType = type;
  light->color = color;
  light->intensity = intensity;
  return light;
}

TEST_F(RenderTest, AGlobalLightShadesEverySpriteByItsIntensity) {
  AddSprite("wall", Color32{200, 100, 50, 255}, {0, 0, 0});
  EXPECT_EQ(At(*RenderSystem::current().CaptureFrame(), 640, 360), (Color32{200, 100, 50, 255})) << "no light: unlit";
  Light2D* global = AddLight(Light2DType::Global, Color::white(), 0.5f);
  EXPECT_EQ(At(*RenderSystem::current().CaptureFrame(), 640, 360), (Color32{100, 50, 25, 255}));
  global->intensity = 3;
  EXPECT_EQ(At(*RenderSystem::current().CaptureFrame(), 640, 360), (Color32{200, 100, 50, 255})) << "never brighter than the art";
  global->intensity = 1;
  global->color = {1, 0, 0, 1};
  EXPECT_EQ(At(*RenderSystem::current().CaptureFrame(), 640, 360), (Color32{200, 0, 0, 255}));
}

TEST_F(RenderTest, APointLightLightsWhatStandsNearItAndFadesAtItsRadius) {
  AddSprite("floor", Color32{255, 255, 255, 255}, {0, 0, 0}, 0, 64 * 8);  // 8 units across
  AddLight(Light2DType::Global, Color::white(), 0);
  Light2D* door = AddLight(Light2DType::Point, {1, 0.8f, 0.4f, 1}, 1, {-1, 0, 0});
  door->pointLightInnerRadius = 1;
  door->pointLightOuterRadius = 2;
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640 - 64, 360), (Color32{255, 204, 102, 255})) << "at the light";
  EXPECT_EQ(At(*frame, 640 - 64 + 60, 360), (Color32{255, 204, 102, 255})) << "inside the inner radius";
  // Halfway between the radii (96.5 pixels out, counted from the pixel's centre), the smooth fall
  // leaves 0.488 of the light.
  const Color32 half = At(*frame, 640 - 64 + 96, 360);
  EXPECT_NEAR(half.r, 125, 1);
  EXPECT_NEAR(half.g, 100, 1);
  EXPECT_EQ(At(*frame, 640 - 64 + 130, 360), kBlack) << "past the outer radius";
}

TEST_F(RenderTest, MaterialsTintAndOutline) {
  SpriteRenderer* plain = AddSprite("plain", Color32{255, 255, 255, 255}, {-3, 0, 0});
  auto tint = std::make_shared<Material>("tinted");
  tint->color = {0.5f, 1, 1, 1};
  plain->SetSharedMaterial(tint);

  // A 32-texel square in the middle of a clear 64-texel picture; another that fills its picture.
  auto inner = std::make_shared<Texture2D>(64, 64);
  for (int y = 16; y < 48; ++y) {
    for (int x = 16; x < 48; ++x) inner->SetPixel(x, y, kRed);
  }
  SpriteRenderer* carving = AddSprite("carving", kRed, {0, 0, 0});
  carving->sprite = Sprite::Create(inner);
  SpriteRenderer* full = AddSprite("full", kRed, {3, 0, 0}, 0, 32);
  auto outline = Material::FromJson(nlohmann::json::parse(
      R"({"name": "defaultCarving", "shader": "Outline", "color": [0, 1, 0], "floats": {"_Thick": 2}})"));
  ASSERT_EQ(outline->shader, MaterialShader::Outline);
  carving->SetSharedMaterial(outline);
  full->SetSharedMaterial(outline);

  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640 - 192, 360), (Color32{128, 255, 255, 255})) << "the tint multiplies";
  EXPECT_EQ(At(*frame, 640, 360), kRed) << "the sprite itself";
  EXPECT_EQ(At(*frame, 640 - 17, 360), kGreen) << "one texel out";
  EXPECT_EQ(At(*frame, 640 - 18, 360), kGreen) << "two texels out";
  EXPECT_EQ(At(*frame, 640 - 19, 360), kBlack) << "past the thickness";
  EXPECT_EQ(At(*frame, 640 - 17, 360 + 17), kBlack) << "the corner is round: 1.4 texels out each way is past 2";
  EXPECT_EQ(At(*frame, 640 + 192 - 17, 360), kGreen) << "the outline reaches past the sprite's own edge";
  EXPECT_EQ(At(*frame, 640 + 192 + 15, 360), kRed);

  outline->color = Color::blue();
  EXPECT_EQ(At(*RenderSystem::current().CaptureFrame(), 640 - 17, 360), kBlue) << "the material's colour is the outline's";
}

TEST(Material, AReaderSkipsWhatItDoesNotKnowAndSaysSo) {
  LogCapture log;
  auto material = Material::FromJson(nlohmann::json::parse(
      R"({"name": "odd", "shader": "Glow", "colour": [1, 0, 0], "color": "red", "floats": {"_Thick": 1.5}})"));
  EXPECT_EQ(material->shader, MaterialShader::Sprite);
  EXPECT_EQ(material->color, Color::white());
  EXPECT_FLOAT_EQ(material->GetFloat("_Thick"), 1.5f);
  EXPECT_TRUE(log.Contains("unknown shader"));
  EXPECT_TRUE(log.Contains("unknown key \"colour\""));
  EXPECT_TRUE(log.Contains("color is not"));
}

}  // namespace
}  // namespace engine::testing
