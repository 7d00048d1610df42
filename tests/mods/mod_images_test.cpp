// Mod pictures: the text hash that colours and fingerprints them, placeholder pictures in the
// shape of an item's cells, and image files decoded upright and refused when too large.
#include <cstring>

#include "core/pixel_art_sprites.h"
#include "mods/mod_utils.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

TEST(ModTextHash, IsTheSameEverywhereAndCountsUtf16CodeUnits) {
  EXPECT_EQ(ModUtils::CalculateHashInt("abc"), 5237964368772089671ull);
  EXPECT_EQ(ModUtils::CalculateHash(""), "3074457345618258791");
  EXPECT_NE(ModUtils::CalculateHash("{\"name\": \"A\"}"), ModUtils::CalculateHash("{\"name\": \"B\"}"));
  // A character beyond the first plane is two code units, each mixed in.
  std::uint64_t twoUnits = 3074457345618258791ull;
  for (std::uint64_t unit : {0xD83Dull, 0xDE00ull}) twoUnits = (twoUnits + unit) * 3074457345618258799ull;
  EXPECT_EQ(ModUtils::CalculateHashInt("\xF0\x9F\x98\x80"), twoUnits);
}

TEST(ModTextHash, GivesAnOpaqueColourFromItsLowestBytes) {
  EXPECT_EQ(ModUtils::ColorFromTextHash("abc"), engine::Color(71 / 255.0f, 71 / 255.0f, 208 / 255.0f, 1));
}

class ModImages : public ModsTest {
 protected:
  ModImages() {
    tile = std::make_shared<engine::Texture2D>(16, 16);
    tile->Fill({255, 255, 255, 255});
    tile->SetPixel(0, 0, engine::Color32{255, 255, 255, 128});  // white, not opaque: kept
    tile->SetPixel(1, 0, engine::Color32{10, 20, 30, 255});
    items->itemPlayerholderTile = tile;
  }
  engine::TexturePtr tile;
};

TEST_F(ModImages, APlaceholderShowsTheCellsInTheItemsColour) {
  // An L of three cells: the first row of the file is the top of the picture.
  std::vector<engine::Rect> cells{{0, 0, 1, 1}, {1, 0, 1, 1}, {0, -1, 1, 1}};
  const engine::SpritePtr sprite = items->CreatePlaceholderSprite(cells, {1, 0, 0, 1});
  const engine::Texture2D& picture = *sprite->texture();
  ASSERT_EQ(picture.width(), 32);
  ASSERT_EQ(picture.height(), 32);
  EXPECT_EQ(sprite->pixelsPerUnit(), 16);
  EXPECT_EQ(cells[2].y, 0);  // moved so that the lowest row is row 0
  EXPECT_EQ(cells[0].y, 1);
  const engine::Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0};
  EXPECT_EQ(picture.GetPixel32(5, 5), red);      // lower left: the cell below the first
  EXPECT_EQ(picture.GetPixel32(5, 21), red);     // upper left
  EXPECT_EQ(picture.GetPixel32(21, 21), red);    // upper right
  EXPECT_EQ(picture.GetPixel32(21, 5), clear);   // no cell there
  EXPECT_EQ(picture.GetPixel32(0, 16), (engine::Color32{255, 255, 255, 128}));
  EXPECT_EQ(picture.GetPixel32(1, 16), (engine::Color32{10, 20, 30, 255}));
}

TEST_F(ModImages, TheShippedCellPictureHasWhiteToColour) {
  const engine::SpritePtr cell = PixelArtSprites::Get("mods/itemPlayerholderTile");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->texture()->width(), 16);
  EXPECT_EQ(cell->texture()->GetPixel32(8, 8), (engine::Color32{255, 255, 255, 255}));
}

/// A bitmap file of 2 by 2 pixels, red at the top left; bitmaps store their rows bottom first.
std::vector<std::uint8_t> Bitmap() {
  std::vector<std::uint8_t> file(54 + 16, 0);
  const auto put32 = [&](size_t at, std::uint32_t value) { std::memcpy(&file[at], &value, 4); };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, std::uint32_t(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, 2);
  file[26] = 1;
  file[28] = 24;
  // Bottom row: two blue pixels; top row: red, then green (each row padded to 8 bytes).
  const std::uint8_t rows[16] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
  std::memcpy(&file[54], rows, 16);
  return file;
}

TEST_F(ModImages, ABitmapComesOutUprightAndPointFiltered) {
  const engine::TexturePtr texture = ModUtils::LoadTexture(Bitmap());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
  EXPECT_EQ(texture->GetPixel32(0, 1), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(texture->GetPixel32(0, 0), (engine::Color32{0, 0, 255, 255}));
  const engine::SpritePtr sprite = ModUtils::LoadNewSprite(Bitmap());
  EXPECT_EQ(sprite->pixelsPerUnit(), 100);
  EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
}

TEST_F(ModImages, AnImageTooLargeOrUnreadableIsRefusedWithTheSpriteLine) {
  std::vector<std::uint8_t> huge = Bitmap();
  const std::uint32_t side = ModUtils::kMaxImageSide + 1;
  std::memcpy(&huge[18], &side, 4);
  EXPECT_FALSE(ModUtils::LoadTexture(huge));
  EXPECT_FALSE(ModUtils::LoadTexture(std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(log.Count("ModLoader: Could not load sprite. ----> "), 2);
  EXPECT_THROW((void)ModUtils::LoadNewSprite(std::vector<std::uint8_t>{1, 2, 3}), ModUtils::LoadingException);
  EXPECT_FALSE(ModUtils::LoadTexture(DataFolder() / "missing.png"));
  EXPECT_TRUE(log.Contains("Could not load " + (DataFolder() / "missing.png").string() + ". ----> "));
}

}  // namespace
}  // namespace mods_test
