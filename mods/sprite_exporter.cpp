/*
 * Cuts a sprite's rectangle out of a copy of its texture and saves just that part as a PNG, so a
 * sprite on a shared sheet is exported without its neighbours.
 */
#include "mods/sprite_exporter.h"

#include "platform/storage/files.h"

engine::TexturePtr SpriteExporter::duplicateTexture(const engine::Texture2D& texture) {
  // Every texture keeps its pixels in memory here: the copy is a plain one, without any change
  // of colour space.
  auto copy = std::make_shared<engine::Texture2D>(texture.width(), texture.height());
  copy->name = texture.name;
  copy->SetPixels32(0, 0, texture.width(), texture.height(), texture.GetPixels32());
  return copy;
}

bool SpriteExporter::ExportSprite(const engine::Sprite& sprite, const std::filesystem::path& path) {
  if (!sprite.texture()) return false;
  const engine::TexturePtr readable = duplicateTexture(*sprite.texture());
  const engine::Rect& rect = sprite.rect();
  const int x = int(rect.x), y = int(rect.y), width = int(rect.width), height = int(rect.height);
  // A rectangle reaching past the texture is refused, not cropped: x 50 with width 20 ends at 70,
  // beyond a 64-pixel texture, so nothing is written.
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > readable->width() || y + height > readable->height()) {
    return false;
  }
  engine::Texture2D picture(width, height);
  picture.SetPixels32(0, 0, width, height, readable->GetPixels32(x, y, width, height));
  return engine::File::WriteAllBytes(path, picture.EncodeToPNG());
}
