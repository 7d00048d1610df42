/*
 * Stores pixels in one array with the top image row first, while pixel coordinates count from the
 * bottom, so the coordinate methods flip y on the way to AtRow. Loading runs from Load through
 * Decode to LoadImage, which sizes the array with Reinitialize and copies the decoded pixels in.
 * Reinitialize takes a new version itself; SetPixel, SetPixels32, Fill and ReadPixels do not, so
 * call Apply after a batch of edits.
 */
#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format) : format_(format) { Reinitialize(width, height); }

uint64_t Texture2D::NextVersion() noexcept {
  // One atomic counter serves all textures, so two threads never get the same number. The first
  // one handed out is 1, which leaves 0 as the value before any Apply.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

void Texture2D::Reinitialize(int width, int height) {
  // Negative sizes become 0, giving an empty texture, which the readers and the encoder check for.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(size_t(width_) * size_t(height_), Color32{0, 0, 0, uint8_t(format_ == TextureFormat::RGB24 ? 255 : 0)});
  Apply();
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const uint8_t> bytes, std::string name) {
  // Starts as an empty RGBA32 texture, so a decoded file keeps its alpha.
  auto texture = std::make_shared<Texture2D>(0, 0);
  texture->name = std::move(name);
  if (!texture->LoadImage(bytes)) return nullptr;
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogError("Image file not found: " + file.string());
    return nullptr;
  }
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = Decode(bytes, file.stem().string());
  if (!texture) Debug::LogError("Not a readable image: " + file.string());
  return texture;
}

std::optional<Vector2Int> Texture2D::ImageSize(std::span<const uint8_t> bytes) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels)) return std::nullopt;
  return Vector2Int(w, h);
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, so the buffer matches the Color32
  // array; `channels` receives the file's own count and is not used.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    Debug::LogWarning(std::string("Image decoding failed: ") + stbi_failure_reason());
    return false;
  }
  // Comes only after a successful decode, so bad bytes leave the old size and pixels in place. It
  // must precede the copy, which takes its length from the resized array.
  Reinitialize(w, h);
  std::memcpy(pixels_.data(), data, pixels_.size() * sizeof(Color32));
  stbi_image_free(data);
  if (format_ == TextureFormat::RGB24) {
    for (Color32& pixel : pixels_) pixel.a = 255;
  }
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (width_ == 0 || height_ == 0) return out;
  // The encoder may hand over its output in several chunks, so each is added at the end of the
  // vector passed as context.
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (format_ == TextureFormat::RGBA32) {
    stbi_write_png_to_func(append, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
  }
  // RGB24 pixels are still stored with four bytes, so they are repacked to three, and the row
  // stride becomes width * 3.
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels_.size() * 3);
  for (const Color32& pixel : pixels_) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
  stbi_write_png_to_func(append, &out, width_, height_, 3, rgb.data(), width_ * 3);
  return out;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
  // Reads outside the texture take the nearest edge pixel: x = -3 reads column 0.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // At height 4, y = 0 is image row 3 and y = 3 is row 0.
  return AtRow(x, height_ - 1 - y);
}

void Texture2D::SetPixel(int x, int y, Color32 colour) {
  // Unlike reads, writes outside are dropped, and SetPixels32 relies on this to clip its block.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (format_ == TextureFormat::RGB24) colour.a = 255;
  AtRow(x, height_ - 1 - y) = colour;
}

std::vector<Color32> Texture2D::GetPixels32(int x, int y, int blockWidth, int blockHeight) const {
  std::vector<Color32> out;
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // The ends are exclusive. At width 10, a block with x = -2 and blockWidth 5 yields columns 0 to
  // 2, so the result can be smaller than the size asked for.
  int x1 = std::min(x + blockWidth, width_), y1 = std::min(y + blockHeight, height_);
  if (x1 <= x0 || y1 <= y0) return out;
  out.reserve(size_t(x1 - x0) * size_t(y1 - y0));
  for (int py = y0; py < y1; ++py) {
    const Color32* row = &AtRow(0, height_ - 1 - py);
    out.insert(out.end(), row + x0, row + x1);
  }
  return out;
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> block) {
  // Negative sizes count as 0 here and the loops below then do nothing.
  if (block.size() < size_t(std::max(0, blockWidth)) * size_t(std::max(0, blockHeight))) {
    Debug::LogError("SetPixels32: the block holds fewer pixels than its size");
    return;
  }
  for (int by = 0; by < blockHeight; ++by) {
    // The index uses the block's full width, so clipped pixels are skipped without shifting the
    // others.
    for (int bx = 0; bx < blockWidth; ++bx) SetPixel(x + bx, y + by, block[size_t(by) * size_t(blockWidth) + size_t(bx)]);
  }
}

void Texture2D::Fill(Color32 colour) {
  if (format_ == TextureFormat::RGB24) colour.a = 255;
  std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Texture2D::ReadPixels(const Texture2D& source, const Rect& area, int x, int y) {
  // Floor, unlike a plain cast, also rounds negative positions down: -0.5 becomes -1, not 0.
  const int fromX = int(std::floor(area.x)), fromY = int(std::floor(area.y));
  const int w = int(std::floor(area.width)), h = int(std::floor(area.height));
  for (int row = 0; row < h; ++row) {
    // Each row and column is tested against both pictures, so a clipped part leaves the rest at
    // its proper offset.
    const int sy = fromY + row, ty = y + row;
    if (sy < 0 || sy >= source.height() || ty < 0 || ty >= height_) continue;
    for (int column = 0; column < w; ++column) {
      const int sx = fromX + column, tx = x + column;
      if (sx < 0 || sx >= source.width() || tx < 0 || tx >= width_) continue;
      SetPixel(tx, ty, source.AtRow(sx, source.height() - 1 - sy));
    }
  }
}

}  // namespace engine
