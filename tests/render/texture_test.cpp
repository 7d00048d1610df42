// Textures made in code, pixel blocks, PNG round trips, sprites read back, and materials.
#include "render_fixture.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine::testing {
namespace {

// Checks pixel storage, PNG coding, sprite regions and material values by writing known data and
// reading it back, without capturing a frame. Pixel coordinates start at the bottom-left, and
// blocks are listed row by row upwards. The material test alone needs the drawing fixture, because
// it compares two sprite renderers that share a material.
TEST(Texture, PixelBlocksRunBottomToTopAndClipAtTheEdges) {
  Texture2D texture(4, 3);
  EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 0, 0})) << "made clear";
  std::vector<Color32> block{kRed, kGreen, kBlue, kBlack};  // 2 x 2: bottom row first
  texture.SetPixels32(1, 1, 2, 2, block);
  EXPECT_EQ(texture.GetPixel32(1, 1), kRed);
  EXPECT_EQ(texture.GetPixel32(2, 1), kGreen);
  EXPECT_EQ(texture.GetPixel32(1, 2), kBlue);
  EXPECT_EQ(texture.GetPixels32(1, 1, 2, 2), block);
  // In a texture 3 high, image row 0 is y = 2, where x = 1 holds the block's third pixel.
  EXPECT_EQ(texture.AtRow(1, 0), kBlue) << "image rows run top to bottom";
  // Of the 5 x 5 block asked for at (3, 2), only that one corner pixel lies inside the 4 x 3
  // texture.
  EXPECT_EQ(texture.GetPixels32(3, 2, 5, 5).size(), 1u);
  texture.SetPixel(-1, 0, kRed);  // outside: ignored
  texture.SetPixel(0, 0, Color(0, 0, 1, 0.5f));
  // Alpha 0.5 times 255 is 127.5, which is stored rounded up.
  EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 255, 128}));
}

TEST(Texture, PngRoundTripKeepsEveryPixel) {
  Texture2D texture(3, 2);
  texture.SetPixel(0, 0, kRed);
  // Four different channel values with partial alpha would expose swapped channels or colour
  // multiplied by alpha on the way through.
  texture.SetPixel(2, 1, Color32{10, 20, 30, 40});
  std::vector<uint8_t> png = texture.EncodeToPNG();
  // A PNG opens with an eight-byte signature that has the letters PNG from its second byte, so the
  // size is asserted before indexing.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto decoded = Texture2D::Decode(png, "round trip");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->name, "round trip");
  EXPECT_EQ(decoded->GetPixels32(), texture.GetPixels32());
}

TEST(Texture, BadImageBytesAreLoggedAndLeaveTheTextureAlone) {
  HeadlessEngine engine;
  LogCapture log;
  // The errors are expected, so the console is silenced while they occur; the capture still
  // receives them.
  Debug::SetConsoleEnabled(false);
  std::vector<uint8_t> junk{1, 2, 3, 4, 5};
  EXPECT_EQ(Texture2D::Decode(junk), nullptr);
  Texture2D texture(2, 2);
  EXPECT_FALSE(texture.LoadImage(junk));
  EXPECT_EQ(texture.width(), 2);
  EXPECT_EQ(Texture2D::Load("/nonexistent/icon.png"), nullptr);
  Debug::SetConsoleEnabled(true);
  EXPECT_TRUE(log.Contains("Image decoding failed"));
  EXPECT_TRUE(log.Contains("icon.png"));
}

TEST(Sprite, ReadsBackItsOwnRegionAndMeasuresInUnits) {
  auto sheet = std::make_shared<Texture2D>(128, 64);
  sheet->Fill(kRed);
  for (int y = 0; y < 64; ++y) {
    for (int x = 64; x < 128; ++x) sheet->SetPixel(x, y, kGreen);
  }
  SpritePtr right = Sprite::Create(sheet, {64, 0, 64, 64}, {0.5f, 0});
  EXPECT_EQ(right->size(), (Vector2{1, 1}));
  // Pivots are given as fractions of the region, not of the sheet: 0.5 of 64 pixels is 32.
  EXPECT_EQ(right->pivotPixels(), (Vector2{32, 0}));
  TexturePtr pixels = right->ReadPixels();
  ASSERT_EQ(pixels->width(), 64);
  // Pixel (0, 0) of the copy is sheet pixel (64, 0); reading from the sheet's own corner would
  // give red.
  EXPECT_EQ(pixels->GetPixel32(0, 0), kGreen);
  EXPECT_EQ(pixels->GetPixel32(63, 63), kGreen);
  // At 32 pixels per unit, 128 x 64 pixels measure 4 x 2 units.
  EXPECT_EQ(Sprite::Create(sheet, {0, 0, 128, 64}, {0.5f, 0.5f}, 32)->size(), (Vector2{4, 2}));
}

TEST_F(RenderTest, OwnMaterialsChangeOneRendererOnly) {
  auto outline = Material::FromJson(nlohmann::json::parse(R"({"name": "defaultItem", "floats": {"_Thick": 1.5}})"));
  SpriteRenderer* first = AddSprite("sword", kRed, {0, 0, 0});
  SpriteRenderer* second = AddSprite("shield", kRed, {1, 0, 0});
  first->SetSharedMaterial(outline);
  second->SetSharedMaterial(outline);
  // Writing through material() changes values for this renderer alone: 14 x 1.5 = 21, while the
  // shared material stays at 1.5.
  first->material().SetFloat("_Thick", 14 * outline->GetFloat("_Thick"));
  EXPECT_FLOAT_EQ(first->material().GetFloat("_Thick"), 21);
  EXPECT_FLOAT_EQ(second->sharedMaterial()->GetFloat("_Thick"), 1.5f);
  EXPECT_FLOAT_EQ(outline->GetFloat("_Thick"), 1.5f);
  EXPECT_EQ(first->material().name, "defaultItem");
  EXPECT_FALSE(outline->HasProperty("_Glow"));
  // A missing float reads as 0, so HasProperty is what tells it from a stored zero.
  EXPECT_FLOAT_EQ(outline->GetFloat("_Glow"), 0);
}

}  // namespace
}  // namespace engine::testing
