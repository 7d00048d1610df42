/*
 * Paints a bordered texture in memory and wraps it in a sprite, with no picture file involved.
 */
#include "app/scene_sprites.h"

#include <memory>

namespace app {

engine::SpritePtr FramedSprite(int width, int height, engine::Color32 fill, engine::Color32 edge, float pixelsPerUnit) {
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  texture->Fill(fill);
  for (int x = 0; x < width; ++x) {
    texture->SetPixel(x, 0, edge);
    texture->SetPixel(x, height - 1, edge);
  }
  for (int y = 0; y < height; ++y) {
    texture->SetPixel(0, y, edge);
    texture->SetPixel(width - 1, y, edge);
  }
  // Covers the whole texture, pivot at its centre: 32 texels at 16 per unit span 2 units.
  return engine::Sprite::Create(texture, {0, 0, float(width), float(height)}, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace app
