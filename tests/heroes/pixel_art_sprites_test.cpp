// The game's pictures by name: the build's images of content/sprites, one world unit per cell.
#include "core/pixel_art_sprites.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"

namespace {

TEST(PixelArtSprites, FindsABuiltPictureByItsPathWithoutExtension) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  const engine::SpritePtr orb = PixelArtSprites::Get("items/Spectral Orb");
  ASSERT_TRUE(orb);
  EXPECT_EQ(orb->name, "Spectral Orb");
  EXPECT_EQ(orb->rect().width, 16);
  EXPECT_EQ(orb->rect().height, 16);
  EXPECT_FLOAT_EQ(orb->size().x, 1.0f);  // one backpack cell
  EXPECT_EQ(PixelArtSprites::Get("items/Spectral Orb"), orb) << "made once";
  // The top-left texel of the orb is transparent, its rim dark.
  const auto& texture = *orb->texture();
  EXPECT_EQ(texture.AtRow(0, 0).a, 0);
  EXPECT_EQ(texture.AtRow(5, 1).r, 0x1a);
}

TEST(PixelArtSprites, AMissingPictureIsNullWithOneLogLine) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::LogCapture log;
  EXPECT_FALSE(PixelArtSprites::Exists("items/No Such Thing"));
  EXPECT_FALSE(PixelArtSprites::Get("items/No Such Thing"));
  EXPECT_FALSE(PixelArtSprites::Get("items/No Such Thing"));
  EXPECT_EQ(log.Count("No picture \"items/No Such Thing\""), 1);
}

}  // namespace
