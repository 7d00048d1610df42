// A headless frame of sprites: one world unit is 64 pixels at zoom 1, the camera's position is
// the screen's centre, and higher sorting orders draw on top.
#include "render_fixture.h"

#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_mask.h"

namespace engine::testing {
namespace {

TEST_F(RenderTest, SpritesDrawInSortingOrderAtSixtyFourPixelsPerUnit) {
  AddSprite("front", kRed, {0, 0, 0}, 5);
  AddSprite("back", kGreen, {0.5f, 0, 0}, 1);
  AddSprite("far", kBlue, {3, 2, 0}, 0);
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  ASSERT_EQ(frame->width(), 1280);
  ASSERT_EQ(frame->height(), 720);

  // The red unit square spans pixels 608..671 x 328..391 around the centre (640, 360).
  EXPECT_EQ(At(*frame, 640, 360), kRed);
  EXPECT_EQ(At(*frame, 608, 328), kRed);
  EXPECT_EQ(At(*frame, 671, 391), kRed);
  // The green square is behind red where they overlap and shows to the right of it.
  EXPECT_EQ(At(*frame, 660, 360), kRed);
  EXPECT_EQ(At(*frame, 690, 360), kGreen);
  EXPECT_EQ(At(*frame, 703, 360), kGreen);
  EXPECT_EQ(At(*frame, 704, 360), kBlack);
  EXPECT_EQ(At(*frame, 607, 360), kBlack);
  // Three units right and two up: centred on pixel (832, 488).
  EXPECT_EQ(At(*frame, 832, 488), kBlue);
  EXPECT_EQ(At(*frame, 800, 456), kBlue);
  EXPECT_EQ(At(*frame, 799, 456), kBlack);
}

TEST_F(RenderTest, SortingLayerOutranksOrderAndEqualOrdersDrawFartherFirst) {
  SortingLayers::current().SetLayers({"Background", "Default", "Front"});
  SpriteRenderer* high = AddSprite("high order, back layer", kRed, {0, 0, 0}, 100);
  high->sortingLayerName = "Background";
  SpriteRenderer* front = AddSprite("low order, front layer", kGreen, {0, 0, 0}, -5);
  front->sortingLayerName = "Front";
  AddSprite("near", kBlue, {2, 0, -1}, 0);
  AddSprite("far", kRed, {2, 0, 1}, 0);
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640, 360), kGreen);
  EXPECT_EQ(At(*frame, 768, 360), kBlue);
}

TEST_F(RenderTest, DisabledRenderersAndInactiveObjectsDrawNothing) {
  SpriteRenderer* hidden = AddSprite("hidden", kRed, {0, 0, 0});
  hidden->SetEnabled(false);
  SpriteRenderer* inactive = AddSprite("inactive", kGreen, {2, 0, 0});
  inactive->gameObject().SetActive(false);
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640, 360), kBlack);
  EXPECT_EQ(At(*frame, 768, 360), kBlack);
  hidden->SetEnabled(true);
  frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640, 360), kRed);
}

TEST_F(RenderTest, ColourFlipScaleAndRotationShapeTheSprite) {
  auto texture = std::make_shared<Texture2D>(2, 1);
  texture->SetPixel(0, 0, kRed);
  texture->SetPixel(1, 0, kBlue);
  GameObject* go = GameObject::Create("two-tone");
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 1);  // 2 x 1 units
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 600, 360), kRed);
  EXPECT_EQ(At(*frame, 680, 360), kBlue);

  renderer->flipX = true;
  renderer->color = {1, 1, 1, 0.5f};
  frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 600, 360), (Color32{0, 0, 128, 255}));
  EXPECT_EQ(At(*frame, 680, 360), (Color32{128, 0, 0, 255}));

  renderer->flipX = false;
  renderer->color = Color::white();
  go->transform().SetRotationZ(90);  // the red left half turns to the bottom
  frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640, 320), kRed);
  EXPECT_EQ(At(*frame, 640, 400), kBlue);
  EXPECT_EQ(At(*frame, 600, 360), kBlack);
}

TEST_F(RenderTest, SlicedSpriteKeepsItsBorderAndStretchesTheMiddle) {
  auto texture = std::make_shared<Texture2D>(3, 3);
  texture->Fill(kRed);
  texture->SetPixel(1, 1, kGreen);  // the middle pixel
  GameObject* go = GameObject::Create("panel");
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite::Create(texture, {0, 0, 3, 3}, {0.5f, 0.5f}, 64, {1, 1, 1, 1});
  renderer->drawMode = SpriteDrawMode::Sliced;
  renderer->size = {4, 2};  // 256 x 128 pixels, borders of one texel = 1/64 unit = 1 pixel
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 512, 296), kRed);    // bottom-left corner pixel
  EXPECT_EQ(At(*frame, 513, 297), kGreen);  // just inside the border
  EXPECT_EQ(At(*frame, 640, 360), kGreen);
  EXPECT_EQ(At(*frame, 767, 423), kRed);
  EXPECT_EQ(At(*frame, 766, 422), kGreen);
}

TEST_F(RenderTest, MaskInteractionShowsInsideOrOutsideTheMask) {
  GameObject* maskObject = GameObject::Create("door mask");
  maskObject->transform().SetPosition({-1, 0, 0});
  auto* mask = maskObject->AddComponent<SpriteMask>();
  mask->sprite = Sprite::Create(SolidTexture(kBlack, 128));  // two units wide: x -2..0
  SpriteRenderer* inside = AddSprite("hero", kRed, {0, 0, 0}, 1, 128);  // x -1..1
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  SpriteRenderer* outside = AddSprite("shadow", kGreen, {0, 1, 0}, 2, 128);  // over the hero, y 0..2
  outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 600, 340), kRed);    // (-0.6, -0.3): inside the mask, below the shadow
  EXPECT_EQ(At(*frame, 680, 340), kBlack);  // (0.6, -0.3): the hero is hidden outside the mask
  EXPECT_EQ(At(*frame, 600, 400), kRed);    // (-0.6, 0.6): the shadow is hidden inside the mask
  EXPECT_EQ(At(*frame, 680, 400), kGreen);  // (0.6, 0.6): and shows outside it
  EXPECT_EQ(At(*frame, 600, 460), kGreen);  // (-0.6, 1.6): above the mask
}

TEST_F(RenderTest, CameraRendersIntoATextureThatEncodesToPng) {
  AddSprite("item", kRed, {0, 0, 0});
  camera->targetTexture = std::make_shared<Texture2D>(128, 128);
  camera->Render();
  EXPECT_EQ(camera->targetTexture->GetPixel32(64, 64), kRed);
  EXPECT_EQ(camera->targetTexture->GetPixel32(0, 0), kBlack);
  std::vector<uint8_t> png = camera->targetTexture->EncodeToPNG();
  auto decoded = Texture2D::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 128);
  EXPECT_EQ(decoded->GetPixel32(64, 64), kRed);
  EXPECT_EQ(decoded->GetPixel32(0, 0), kBlack);
}

}  // namespace
}  // namespace engine::testing
