// ModUtils: mod pictures (decoded under a size cap) and the text hash that colours and
// fingerprints them.
#include <system_error>

#include "mods/mod_log.h"
#include "mods/mod_utils.h"
#include "platform/storage/files.h"
#include "platform/text/utf16.h"

namespace {

// Shifting right by 20 turns bytes into whole MiB, rounding down: 8388608 >> 20 gives 8.
std::string TooLarge(const std::string& what) {
  return what + " is larger than " + std::to_string(ModUtils::kMaxImageSide) + " pixels a side or " +
         std::to_string(ModUtils::kMaxImageFileBytes >> 20) + " MiB";
}

// Throws on every failure and never returns null; the LoadTexture overload that calls it turns the
// exception into a log entry and a null.
engine::TexturePtr Decoded(std::span<const std::uint8_t> fileData) {
  if (fileData.size() > ModUtils::kMaxImageFileBytes) throw std::length_error(TooLarge("The image file"));
  // The dimensions are checked before Decode runs, because a small compressed file can unpack to a
  // huge picture that the byte limit alone would let through. A side of exactly kMaxImageSide
  // still passes.
  const std::optional<engine::Vector2Int> size = engine::Texture2D::ImageSize(fileData);
  if (!size) throw std::invalid_argument("The file is no image that can be read");
  if (size->x <= 0 || size->y <= 0 || size->x > ModUtils::kMaxImageSide || size->y > ModUtils::kMaxImageSide) {
    throw std::length_error(TooLarge("The picture"));
  }
  engine::TexturePtr texture = engine::Texture2D::Decode(fileData);
  if (!texture) throw std::invalid_argument("The image could not be decoded");
  texture->filterMode = engine::FilterMode::Point;
  return texture;
}

// The sprite covers the full texture with its pivot in the middle; a 32 x 16 picture at 16 pixels
// per unit measures 2 x 1 units.
engine::SpritePtr WholePicture(const engine::TexturePtr& texture, float pixelsPerUnit) {
  return engine::Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())}, {0.5f, 0.5f},
                                pixelsPerUnit);
}

}  // namespace

engine::TexturePtr ModUtils::LoadTexture(std::span<const std::uint8_t> fileData) {
  try {
    return Decoded(fileData);
  } catch (const std::exception& error) {
    ModLog::LogError("Could not load sprite. ----> " + FullText(error));
    return nullptr;
  }
}

// Checks the size on disk first, so an oversized file is refused without being read into memory.
// If the size cannot be determined, the read goes ahead and reports its own failure.
engine::TexturePtr ModUtils::LoadTexture(const std::filesystem::path& filePath) {
  std::error_code error;
  const auto size = std::filesystem::file_size(filePath, error);
  if (!error && size > kMaxImageFileBytes) {
    ModLog::LogError("Could not load " + filePath.string() + ". ----> " + TooLarge("The image file"));
    return nullptr;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = engine::File::ReadAllBytes(filePath);
  if (!bytes) {
    ModLog::LogError("Could not load " + filePath.string() + ". ----> The file cannot be read");
    return nullptr;
  }
  return LoadTexture(*bytes);
}

engine::SpritePtr ModUtils::LoadNewSprite(std::span<const std::uint8_t> bytes, float pixelsPerUnit) {
  engine::TexturePtr texture = LoadTexture(bytes);
  // LoadTexture has already logged the cause; the exception tells the caller that there is no
  // sprite, so neither LoadNewSprite overload returns null for an unreadable picture.
  if (!texture) throw LoadingException("No picture could be made of the image");
  return WholePicture(texture, pixelsPerUnit);
}

engine::SpritePtr ModUtils::LoadNewSprite(const std::filesystem::path& filePath, float pixelsPerUnit) {
  engine::TexturePtr texture = LoadTexture(filePath);
  if (!texture) throw LoadingException("No picture could be made of " + filePath.string());
  return WholePicture(texture, pixelsPerUnit);
}

void ModUtils::CopyTexture(const engine::Texture2D& source, engine::Texture2D& destination, int posX, int posY) {
  // Keeps the copy inside the destination: with widths 64 and 16, posX 60 becomes 48 and -5
  // becomes 0. The inner max is needed because std::clamp requires an upper bound no lower than
  // the lower one.
  const int x = std::clamp(posX, 0, std::max(0, destination.width() - source.width()));
  const int y = std::clamp(posY, 0, std::max(0, destination.height() - source.height()));
  const std::vector<engine::Color32> pixels = source.GetPixels32();
  destination.SetPixels32(x, y, source.width(), source.height(), pixels);
  destination.Apply();
}

void ModUtils::ReplaceColorInTexture(engine::Texture2D& textureToModify, engine::Color32 colorToReplace,
                                     engine::Color32 replacementColor) {
  for (engine::Color32& pixel : textureToModify.rows()) {
    if (pixel == colorToReplace) pixel = replacementColor;
  }
  textureToModify.Apply();
}

std::uint64_t ModUtils::CalculateHashInt(std::string_view read) {
  std::uint64_t hash = 3074457345618258791ull;
  // Works on UTF-16 units, so a character outside the basic plane counts as two. Adding before
  // multiplying makes the order of units matter, and unsigned overflow wraps by definition.
  // Changing either constant changes every fingerprint and text colour.
  for (const char16_t unit : engine::Text::ToUtf16(read)) hash = (hash + unit) * 3074457345618258799ull;
  return hash;
}

std::string ModUtils::CalculateHash(std::string_view read) { return std::to_string(CalculateHashInt(read)); }

engine::Color ModUtils::ColorFromTextHash(std::string_view text) {
  const std::uint64_t hash = CalculateHashInt(text);
  // Red comes from the lowest byte, then green and blue: a hash ending in 0xFF8000 gives 0, about
  // 0.5 and 1.
  const auto channel = [hash](int byte) { return float((hash >> (8 * byte)) & 0xff) / 255.0f; };
  return {channel(0), channel(1), channel(2), 1};
}
