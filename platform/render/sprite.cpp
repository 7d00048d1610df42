/*
 * Builds sprites as checked views on a shared texture and converts their pixel rectangle to
 * normalised coordinates or to a separate picture.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
  if (!texture) {
    Debug::LogError("Sprite::Create: no texture");
    return nullptr;
  }
  if (pixelsPerUnit <= 0) {
    Debug::LogWarning("Sprite::Create: pixels per unit must be positive; using 64");
    pixelsPerUnit = kDefaultPixelsPerUnit;
  }
  auto sprite = std::make_shared<Sprite>();
  // The name must be read before the next line moves the texture pointer away.
  sprite->name = texture->name;
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture) {
  // Goes through the full overload so that a missing texture is logged and null returned in one
  // place.
  if (!texture) return Create(nullptr, {});
  Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return Create(std::move(texture), whole);
}

Rect Sprite::uvRect() const {
  // At least 1, so an empty texture causes no division by zero. In a texture 256 wide, x = 64
  // gives 0.25.
  float w = float(std::max(1, texture_->width())), h = float(std::max(1, texture_->height()));
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

TexturePtr Sprite::ReadPixels() const {
  // Position and size are rounded separately, to the nearest whole pixel.
  int x = int(std::lround(rect_.x)), y = int(std::lround(rect_.y));
  int w = int(std::lround(rect_.width)), h = int(std::lround(rect_.height));
  auto copy = std::make_shared<Texture2D>(w, h);
  copy->name = name;
  copy->SetPixels32(0, 0, w, h, texture_->GetPixels32(x, y, w, h));
  return copy;
}

}  // namespace engine
