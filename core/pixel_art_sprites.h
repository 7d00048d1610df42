#pragma once
// The game's authored pictures by name: "items/Rusty Sword" is content/sprites/items/Rusty
// Sword.pix, which the build turned into a PNG in its generated folder. Sprites are made once
// per engine, at 16 pixels per unit, so an item's picture spans one world unit per backpack cell.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/sprite.h"

class PixelArtSprites {
 public:
  static constexpr float kPixelsPerUnit = 16.0f;

  /// The sprite called `name`; null, with one log line, when it was never authored or built.
  [[nodiscard]] static engine::SpritePtr Get(std::string_view name);
  /// Whether `name` has a built picture, without loading it.
  [[nodiscard]] static bool Exists(std::string_view name);
  /// Where the build puts the pictures.
  [[nodiscard]] static std::filesystem::path Folder();

 private:
  static PixelArtSprites& current();
  std::unordered_map<std::string, engine::SpritePtr> sprites_;
};
