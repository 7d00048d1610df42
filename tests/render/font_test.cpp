// Text through the default font: measured and drawn without a window, Chinese included.
#include "render_fixture.h"

#include "platform/render/font.h"

namespace engine::testing {
namespace {

// Measures text with the library's fonts and draws it through overlays, then counts bright pixels
// in chosen areas of a captured frame. A pixel counts as lit when its red value is above 128,
// which suits white text on black. The right and bottom limits of an area are exclusive, so
// neighbouring areas share no pixel.
int LitPixels(const Texture2D& texture, Rect area) {
  int lit = 0;
  for (int y = int(area.yMin()); y < int(area.yMax()); ++y) {
    for (int x = int(area.xMin()); x < int(area.xMax()); ++x) lit += texture.GetPixel32(x, y).r > 128;
  }
  return lit;
}

TEST_F(RenderTest, DefaultFontCoversLatinAndSimplifiedChinese) {
  FontPtr font = FontLibrary::current().For("zh-CN");
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->HasGlyph(U'A'));
  EXPECT_TRUE(font->HasGlyph(U'背'));
  EXPECT_GT(font->lineHeight(24), 24 * 0.9f);
  EXPECT_GT(font->ascent(24), 0);
  EXPECT_LT(font->descent(24), 0);
  float latin = font->MeasureWidth("Satchel", 24);
  float chinese = font->MeasureWidth("背包", 24);
  EXPECT_GT(latin, 40);
  // Two characters at size 24 give 48, with a little room for the font's own spacing.
  EXPECT_NEAR(chinese, 48, 4) << "CJK characters are one em wide";
  // A space has nothing to draw and so no atlas, but it must still move the pen forward.
  EXPECT_EQ(font->GetGlyph(U' ', 24).atlas, nullptr);
  EXPECT_GT(font->GetGlyph(U' ', 24).advance, 0);
}

TEST_F(RenderTest, TextDrawsGlyphQuadsThroughAnOverlay) {
  FontPtr font = FontLibrary::current().Default();
  ASSERT_TRUE(font);
  float endX = 0;
  // The callback runs while a frame is captured, so endX holds its value only after CaptureFrame
  // has returned.
  int overlay = RenderSystem::current().AddOverlay([&](DrawList& list, Vector2Int screen) {
    EXPECT_EQ(screen, (Vector2Int{1280, 720}));
    endX = font->DrawText(list, "Hi 背包", 32, {100, 100}, Color::white(), {});
  });
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  // The text starts at x 100, so the distance drawn must equal the measured width.
  EXPECT_NEAR(endX - 100, font->MeasureWidth("Hi 背包", 32), 1e-3);
  EXPECT_GT(LitPixels(*frame, {100, 90, endX - 100, 40}), 100);
  EXPECT_EQ(LitPixels(*frame, {100, 200, 200, 100}), 0);

  RenderSystem::current().RemoveOverlay(overlay);
  frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(LitPixels(*frame, {100, 90, endX - 100, 40}), 0);
}

TEST_F(RenderTest, TextOutsideItsClipRectIsCut) {
  FontPtr font = FontLibrary::current().Default();
  ASSERT_TRUE(font);
  RenderSystem::current().AddOverlay([&](DrawList& list, Vector2Int) {
    // The clip ends at x 130, only 30 pixels into the text, so the same row must be lit left of
    // that edge and dark from it onwards.
    font->DrawText(list, "WWWWWWWW", 32, {100, 100}, Color::white(), {}, Rect{0, 0, 130, 720});
  });
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_GT(LitPixels(*frame, {100, 90, 30, 40}), 20);
  EXPECT_EQ(LitPixels(*frame, {130, 90, 300, 40}), 0);
}

}  // namespace
}  // namespace engine::testing
