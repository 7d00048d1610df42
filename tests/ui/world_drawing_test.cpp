// Canvases and world text drawn among the world's sprites: a camera canvas between two sprites
// by sorting order, world text sorted like a sprite and kept upright when its parent turns, and
// a camera drawn into an RGB picture with its canvas. The screenshot is kept for CI as
// artifacts/world-text-and-canvas.png.
#include <gtest/gtest.h>


#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "tests/render/render_fixture.h"
#include "tests/support/kept_picture.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

class WorldDrawing : public RenderTest {
 protected:
  SpriteRenderer* AddSprite(const char* name, Color32 colour, Vector3 position, int order) {
    return RenderTest::AddSprite(name, colour, position, order, 128);
  }

  /// A camera canvas of the main camera with a green square of 200 canvas pixels at its centre.
  Canvas* AddCameraCanvas(int order) {
    Canvas* canvas = MakeCanvas("PrimaryCanvas", order);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    MakeRect("Panel", canvas->transform(), {0, 0}, {200, 200})->AddComponent<Image>()->color = Color::green();
    canvas->FitToScreen();
    return canvas;
  }

  /// A white world text of four digits on an object at `position`.
  WorldText* AddWorldText(Vector3 position, int order, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create("amount", parent);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale({1 / 64.0f, 1 / 64.0f, 1});  // a label unit is a screen pixel
    auto* label = go->AddComponent<TextLabel>();
    label->rectTransform().SetSizeDelta({200, 60});
    label->fontSize = 40;
    label->alignment = TextAlignment::Center;
    label->SetText("8888");
    auto* text = go->AddComponent<WorldText>();
    text->sortingOrder = order;
    return text;
  }

  /// The box of near-white pixels in the frame (x0, y0, x1, y1), or an empty box.
  static PixelBox WhiteBox(const Texture2D& frame) {
    PixelBox box{frame.width(), frame.height(), 0, 0};
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        const Color32 p = frame.GetPixel32(x, y);
        if (p.r < 200 || p.g < 200 || p.b < 200) continue;
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
      }
    }
    return box;
  }

};

TEST_F(WorldDrawing, ACameraCanvasAndWorldTextSortAmongTheSprites) {
  AddSprite("below", kRed, {-1, 0, 0}, 0);   // screen x 512..640, y 296..424
  AddCameraCanvas(1);                         // green over x 540..740, y 260..460
  AddSprite("above", kBlue, {1, 0, 0}, 2);   // screen x 640..768
  GameObject* stone = GameObject::Create("stone");
  stone->transform().SetPosition({0, 2.5f, 0});
  stone->transform().SetRotationZ(90);
  AddWorldText({0, 2.5f, 0}, 3, &stone->transform())->upright = true;
  engine.RunFrames(1);

  TexturePtr shot = RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->GetPixel32(560, 300), kGreen) << "the canvas above the lower sprite";
  EXPECT_EQ(shot->GetPixel32(700, 300), kBlue) << "the upper sprite above the canvas";
  EXPECT_EQ(shot->GetPixel32(560, 440), kGreen);
  EXPECT_EQ(shot->GetPixel32(760, 300), kBlue);
  EXPECT_EQ(shot->GetPixel32(520, 300), kRed) << "the lower sprite outside the canvas's panel";
  const PixelBox text = WhiteBox(*shot);
  ASSERT_FALSE(text.empty()) << "the world text shows";
  EXPECT_GT(text.x1 - text.x0, 2 * (text.y1 - text.y0)) << "upright: the digits run across, though the stone turned";
  EXPECT_NEAR((text.x0 + text.x1) / 2.0, 640, 8);
  EXPECT_NEAR((text.y0 + text.y1) / 2.0, 360 + 2.5 * 64, 12);

  KeepPicture(*shot, "world-text-and-canvas.png");
}

TEST_F(WorldDrawing, WorldTextTurnsWithItsParentUnlessKeptUprightAndHidesBelowHigherSprites) {
  GameObject* stone = GameObject::Create("stone");
  stone->transform().SetRotationZ(90);
  WorldText* text = AddWorldText({0, 0, 0}, 1, &stone->transform());
  PixelBox box = WhiteBox(*RenderSystem::current().CaptureFrame());
  ASSERT_FALSE(box.empty());
  EXPECT_GT(box.y1 - box.y0, 2 * (box.x1 - box.x0)) << "turned with the stone, the digits run up the screen";

  text->upright = true;
  AddSprite("cover", kBlue, {0, 0, 0}, 2);
  EXPECT_TRUE(WhiteBox(*RenderSystem::current().CaptureFrame()).empty()) << "a sprite of higher order covers it";
  text->sortingOrder = 3;
  EXPECT_FALSE(WhiteBox(*RenderSystem::current().CaptureFrame()).empty());
}

TEST_F(WorldDrawing, ALabelOutsideAnyRectangleStaysWhereItsObjectStands) {
  GameObject* go = GameObject::Create("gold amount");
  go->transform().SetPosition({6, -1.5f, 0});
  go->AddComponent<TextLabel>()->SetText("+25");
  engine.RunFrames(1);
  EXPECT_EQ(go->transform().position(), (Vector3{6, -1.5f, 0}));
}

TEST_F(WorldDrawing, OverlayCanvasesStayOverEverySprite) {
  Canvas* overlay = MakeCanvas("Overlay", -5);
  MakeRect("Panel", overlay->transform(), {0, 0}, {100, 100})->AddComponent<Image>()->color = Color::green();
  AddSprite("high", kBlue, {0, 0, 0}, 50);
  engine.RunFrames(1);
  EXPECT_EQ(RenderSystem::current().CaptureFrame()->GetPixel32(640, 360), kGreen);
}

TEST_F(WorldDrawing, ACameraDrawsIntoAnRgbPictureWithItsCanvas) {
  AddSprite("below", kRed, {-1, 0, 0}, 0);
  AddCameraCanvas(1);
  engine.RunFrames(1);
  camera->targetTexture = std::make_shared<Texture2D>(1280, 720);
  camera->Render();
  camera->targetTexture->SetPixel(0, 0, Color32{10, 20, 30, 0});  // a see-through pixel of the target
  Texture2D picture(1280, 720, TextureFormat::RGB24);
  picture.ReadPixels(*camera->targetTexture, {0, 0, 1280, 720}, 0, 0);
  EXPECT_EQ(picture.GetPixel32(560, 300), kGreen) << "the camera's canvas is in the picture";
  EXPECT_EQ(picture.GetPixel32(520, 300), kRed);
  EXPECT_EQ(picture.GetPixel32(0, 0), (Color32{10, 20, 30, 255})) << "an RGB picture has no alpha";

  const std::vector<uint8_t> png = picture.EncodeToPNG();
  ASSERT_GT(png.size(), 26u);
  EXPECT_EQ(png[24], 8) << "8 bits a channel";
  EXPECT_EQ(png[25], 2) << "PNG colour type 2: RGB, 24 bits a pixel";
  auto decoded = Texture2D::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->GetPixel32(560, 300), kGreen);

  // Part of a picture, into another place: what lies outside either picture is left out.
  Texture2D corner(100, 100, TextureFormat::RGB24);
  corner.ReadPixels(picture, {500, 250, 400, 400}, 10, 20);
  EXPECT_EQ(corner.GetPixel32(70, 70), kGreen);  // from (560, 300)
  EXPECT_EQ(corner.GetPixel32(5, 5), kBlack) << "not written";
}

}  // namespace
