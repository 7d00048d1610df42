#pragma once
// A region of a texture shown in the world: its pivot is the point placed at the object's
// position, and pixels per unit (64 for this game's art) give its size in world units.
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

/// Widths of a sprite's fixed edges in pixels, for sliced drawing.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 64.0f;

  /// `rect` in texture pixels (from the bottom-left); `pivot` normalised within the rect.
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {});
  /// The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> Create(TexturePtr texture);

  std::string name;
  const TexturePtr& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  /// Normalised pivot (0..1 across the rect).
  Vector2 pivot() const { return pivot_; }
  /// The pivot in pixels from the rect's bottom-left corner.
  Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& border() const { return border_; }
  /// The rect as a normalised region of the texture.
  Rect uvRect() const;
  /// Size in world units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

  /// A new texture holding exactly this sprite's pixels (for encoding or inspection).
  [[nodiscard]] TexturePtr ReadPixels() const;

 private:
  TexturePtr texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
