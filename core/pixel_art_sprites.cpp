/*
 * Turns a picture name into a file path, loads the file once and serves the same sprite afterwards
 * from a map held by the running engine.
 */
#include "core/pixel_art_sprites.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"

namespace {
std::filesystem::path FileOf(std::string_view name) {
  return PixelArtSprites::Folder() / (std::string(name) + ".png");
}
}  // namespace

std::filesystem::path PixelArtSprites::Folder() { return engine::source_tree::Generated() / "sprites"; }

PixelArtSprites& PixelArtSprites::current() { return engine::Engine::current().Service<PixelArtSprites>(); }

bool PixelArtSprites::Exists(std::string_view name) {
  // With an error code the check answers false on a file system error instead of throwing.
  std::error_code error;
  return !name.empty() && std::filesystem::is_regular_file(FileOf(name), error);
}

engine::SpritePtr PixelArtSprites::Get(std::string_view name) {
  auto& sprites = current().sprites_;
  const std::string key(name);
  if (auto it = sprites.find(key); it != sprites.end()) return it->second;

  engine::SpritePtr sprite;
  if (!Exists(name)) {
    engine::Debug::LogWarning("No picture \"" + key + "\" (looked for " + FileOf(name).string() + ")");
  } else if (engine::TexturePtr texture = engine::Texture2D::Load(FileOf(name))) {
    texture->name = key;
    // The whole texture becomes the sprite, pivoted at its centre; 32 pixels span 2 units.
    const engine::Rect whole{0, 0, float(texture->width()), float(texture->height())};
    sprite = engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, kPixelsPerUnit);
    sprite->name = std::filesystem::path(key).filename().string();
  }
  // Null is stored too, so a missing picture is looked for and logged just once.
  sprites.emplace(key, sprite);
  return sprite;
}
