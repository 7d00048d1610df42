#pragma once
// A picture of 8-bit RGBA pixels: loaded from an image file, made in code, or drawn into by a
// camera. Pixel coordinates run from the bottom-left corner (y up), as world and screen do.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

/// RGBA32 keeps an alpha per pixel; RGB24 has none (every pixel opaque) and encodes to PNG as
/// 24-bit colour.
enum class TextureFormat { RGBA32, RGB24 };

class Texture2D {
 public:
  /// A texture of the given size, every pixel clear (black for RGB24).
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  /// Decodes PNG, JPEG or any other format the image decoder knows (BMP, TGA, GIF, PSD...).
  /// Null, with a log line, when the bytes are not an image.
  static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string name = {});
  static std::shared_ptr<Texture2D> Load(const std::filesystem::path& file);
  /// The picture's size as its header gives it, read without decoding the pixels (so outside
  /// files can be refused before they cost memory); nothing when the bytes are no known image.
  [[nodiscard]] static std::optional<Vector2Int> ImageSize(std::span<const uint8_t> bytes);
  /// Replaces size and pixels with a decoded image; false (texture unchanged) on bad bytes.
  bool LoadImage(std::span<const uint8_t> bytes);

  /// PNG file bytes of the whole texture: 32-bit colour with alpha, or 24-bit for RGB24.
  [[nodiscard]] std::vector<uint8_t> EncodeToPNG() const;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  std::string name;
  FilterMode filterMode = FilterMode::Point;

  [[nodiscard]] Color32 GetPixel32(int x, int y) const;
  [[nodiscard]] Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  void SetPixel(int x, int y, Color32 colour);
  void SetPixel(int x, int y, Color colour) { SetPixel(x, y, Color32::From(colour)); }
  /// A block of pixels, rows bottom to top; a block reaching outside the texture is clipped.
  [[nodiscard]] std::vector<Color32> GetPixels32(int x, int y, int blockWidth, int blockHeight) const;
  [[nodiscard]] std::vector<Color32> GetPixels32() const { return GetPixels32(0, 0, width_, height_); }
  void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> block);
  void Fill(Color32 colour);
  /// Copies the pixels of `area` of a drawn picture (a camera's target) to (x, y) of this one;
  /// parts outside either picture are left out. An RGB24 texture drops the alpha.
  void ReadPixels(const Texture2D& source, const Rect& area, int x, int y);
  /// Marks the pixels as changed, so backends holding a copy (the GPU's) refresh it.
  void Apply() noexcept { version_ = NextVersion(); }
  /// Changes whenever the pixels do; unique across textures, so a copy kept under a texture's
  /// address is never mistaken for a later texture's at the same address.
  uint64_t version() const noexcept { return version_; }
  /// Resizes; the pixels become clear.
  void Reinitialize(int width, int height);

  /// The pixels in image order: rows top to bottom, as files and displays store them.
  std::span<const Color32> rows() const { return pixels_; }
  std::span<Color32> rows() { return pixels_; }
  /// The pixel at column x of image row `row` (0 = top).
  Color32& AtRow(int x, int row) { return pixels_[size_t(row) * size_t(width_) + size_t(x)]; }
  const Color32& AtRow(int x, int row) const { return pixels_[size_t(row) * size_t(width_) + size_t(x)]; }

 private:
  int width_;
  int height_;
  TextureFormat format_;
  static uint64_t NextVersion() noexcept;

  std::vector<Color32> pixels_;
  uint64_t version_ = 0;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace engine
