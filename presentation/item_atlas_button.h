#pragma once
// ItemAtlasButton: one entry of an atlas-style list (the encyclopedia, a shop, the item spawn
// menu): its key and the icon of what it stands for.
#include <string>

#include "platform/core/component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class ItemAtlasButton : public engine::Cloneable<ItemAtlasButton> {
 public:
  /// The diagonal every icon is scaled to, in canvas pixels.
  static constexpr float kIconLength = 170;

  engine::Ref<engine::Image> itemImage;
  std::string key;

  /// Stores the key; the icon takes the renderer's picture and colour at its native proportions,
  /// mirrored when the renderer is flipped, scaled to the icon length.
  void SetSprite(const engine::SpriteRenderer& renderer, std::string key);
};
