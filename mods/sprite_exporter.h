#pragma once
// SpriteExporter: writes a sprite's pixels as a PNG file, for the item exporter's pictures.
#include <filesystem>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

class SpriteExporter {
 public:
  SpriteExporter() = delete;

  /// Writes the sprite's rectangle of its texture (position and size truncated to whole pixels)
  /// as a PNG file at `path`, replacing any earlier file; false when it cannot be written.
  static bool ExportSprite(const engine::Sprite& sprite, const std::filesystem::path& path);
  /// A copy of the whole texture whose pixels can be read (and left alone by the caller).
  [[nodiscard]] static engine::TexturePtr duplicateTexture(const engine::Texture2D& texture);
};
