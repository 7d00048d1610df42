/*
 * Builds small canvases, renders them without a window and judges the result by the pixels of the
 * captured frame. A frame is run so that the layout is in place, then CaptureFrame returns a
 * texture whose rows count upward, with the canvas centre at pixel (640, 360). Expected colours
 * are sampled well inside a shape, or counted with a threshold, so that blended edges do not
 * decide a test.
 */
#include <gtest/gtest.h>

#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_template_reader.h"
#include "platform/ui/text_label.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

TEST(CanvasDrawing, ImagesDrawInCanvasOrderAndFillsCut) {
  HeadlessEngine engine;
  Canvas* lower = MakeCanvas("Lower", 0);
  Canvas* upper = MakeCanvas("Upper", 1);
  // Red is created before Blue and must still cover it, which shows that the canvas order decides
  // and not the order of creation. Red spans 540 to 740 and Blue 440 to 840, so the sample at 790
  // sees Blue alone.
  MakeRect("Red", upper->transform(), {0, 0}, {200, 100})->AddComponent<Image>()->color = Color::red();
  MakeRect("Blue", lower->transform(), {0, 0}, {400, 100})->AddComponent<Image>()->color = Color::blue();
  auto* bar = MakeRect("Bar", lower->transform(), {0, -200}, {200, 20})->AddComponent<Image>();
  bar->color = Color::green();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  // The bar spans 540 to 740. Half a horizontal fill ends at 640, so 590 is green and 690 is not.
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
    // The loops cover exactly the label's 600 by 100 rectangle. The thresholds accept pixels that
    // are nearly yellow and leave out the blended rims of the letters.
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
  // A sound number of pixels is required first, or the comparison with the shortened text would
  // prove little.
  EXPECT_GT(all, 100);
  label->maxVisibleCharacters = 2;
  // No frame is run after the limit changes, so the capture itself has to draw with the new value.
  int half = yellowPixels();
  EXPECT_GT(half, 0);
  EXPECT_LT(half, all);
}

TEST(CanvasDrawing, ASlicedFrameKeepsItsRimAtTheEdgesAtItsScale) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Canvas", 0);
  // A 4-pixel frame: a red rim one pixel wide round a blue middle.
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x % 3 == 0 || y % 3 == 0 ? Color::red() : Color::blue());
  }
  texture->Apply();
  UiTemplateReader::Readers readers;
  // The reader hands out the same test sprite whatever name the node asks for.
  readers.sprite = [&](std::string_view) { return Sprite::Create(texture); };
  const auto node = [](const char* slice) {
    return OrderedJson::parse(std::string(R"({"name": "Frame", "size": [200, 100], "image": {"sprite": "frame", "slice": )") + slice + "}}");
  };
  GameObject* frame = MakeRect("Frame", canvas->transform(), {0, 0}, {200, 100});
  // One texture pixel of border at a scale of 10 is a rim of 10 units. The frame's left edge is at
  // 540, so 545 lies in the rim and 555 in the middle; without slicing, the rim would be a quarter
  // of the width.
  UiTemplateReader::Read(node(R"({"border": 1, "scale": 10})"), *frame, readers);
  engine.RunFrames(1);
  TexturePtr shot = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(shot->GetPixel32(640 - 95, 360), Color32::From(Color::red())) << "the rim, 10 units wide";
  EXPECT_EQ(shot->GetPixel32(640 - 85, 360), Color32::From(Color::blue())) << "the middle, stretched";
  EXPECT_EQ(shot->GetPixel32(640, 360 + 45), Color32::From(Color::red()));

  GameObject* bad = MakeRect("Bad", canvas->transform(), {0, 0}, {200, 100});
  // A border of 2 on both sides uses up all four pixels and leaves no middle, a border of 0 leaves
  // no rim, and width is a key the slice does not know.
  for (const char* slice : {R"({"border": 2})", R"({"border": 0})", R"({"border": 1, "width": 3})"}) {
    EXPECT_THROW(UiTemplateReader::Read(node(slice), *bad, readers), std::invalid_argument) << slice;
  }
}

}  // namespace
