#include <gtest/gtest.h>

#include "platform/render/render_system.h"
#include "platform/ui/text_label.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

TEST(CanvasDrawing, ImagesDrawInCanvasOrderAndFillsCut) {
  HeadlessEngine engine;
  Canvas* lower = MakeCanvas("Lower", 0);
  Canvas* upper = MakeCanvas("Upper", 1);
  MakeRect("Red", upper->transform(), {0, 0}, {200, 100})->AddComponent<Image>()->color = Color::red();
  MakeRect("Blue", lower->transform(), {0, 0}, {400, 100})->AddComponent<Image>()->color = Color::blue();
  auto* bar = MakeRect("Bar", lower->transform(), {0, -200}, {200, 20})->AddComponent<Image>();
  bar->color = Color::green();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  engine.RunFrames(1);
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(frame->GetPixel32(640, 360), Color32::From(Color::red()));
  EXPECT_EQ(frame->GetPixel32(640 + 150, 360), Color32::From(Color::blue()));
  EXPECT_EQ(frame->GetPixel32(640 - 50, 160), Color32::From(Color::green()));
  EXPECT_NE(frame->GetPixel32(640 + 50, 160), Color32::From(Color::green()));
}

TEST(CanvasDrawing, LabelsDrawTheirRevealedLetters) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* label = MakeRect("Label", canvas->transform(), {0, 0}, {600, 100})->AddComponent<TextLabel>();
  label->fontSize = 48;
  label->SetText("<color=#FFFF00>WWWW</color>");
  auto yellowPixels = [&] {
    TexturePtr frame = RenderSystem::current().CaptureFrame();
    int count = 0;
    for (int y = 310; y < 410; ++y) {
      for (int x = 340; x < 940; ++x) {
        Color32 p = frame->GetPixel32(x, y);
        if (p.r > 200 && p.g > 200 && p.b < 80) ++count;
      }
    }
    return count;
  };
  engine.RunFrames(1);
  int all = yellowPixels();
  EXPECT_GT(all, 100);
  label->maxVisibleCharacters = 2;
  int half = yellowPixels();
  EXPECT_GT(half, 0);
  EXPECT_LT(half, all);
}

}  // namespace
