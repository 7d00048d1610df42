#pragma once
// ModularBackpack: the bag frame drawn around the grid in the chosen hero's style.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

class ModularBackpack : public engine::Cloneable<ModularBackpack> {
 public:
  /// The frame's sprites, held by each hero definition.
  struct BackpackPieces {
    engine::SpritePtr topBackpackSprite;
    engine::SpritePtr sideBackpackSprite;
    engine::SpritePtr leftDecalSprite;
    engine::SpritePtr bottomBackpackSprite;
    engine::SpritePtr rightDecalSprite;
    engine::SpritePtr backgroundSprite;
    engine::SpritePtr bottomDecalSprite;  // may be unset
  };

  engine::Ref<engine::Transform> gridParent;
  engine::Ref<engine::SpriteRenderer> topRenderer;
  engine::Ref<engine::SpriteRenderer> leftRenderer;
  engine::Ref<engine::SpriteRenderer> rightRenderer;
  engine::Ref<engine::SpriteRenderer> bottomRenderer;
  engine::Ref<engine::SpriteRenderer> leftDecalRenderer;
  engine::Ref<engine::SpriteRenderer> rightDecalRenderer;
  engine::Ref<engine::SpriteRenderer> bottomDecalRenderer;
  engine::Ref<engine::SpriteRenderer> backgroundRenderer;

  /// Dresses the frame and the squares beside it in the hero's pieces; without a hero, nothing changes.
  void SetBackpackSprites();
  static void SetAllBackpackSprites();
  /// Whether a box of that centre and size (world units) lies on a shown frame's straps or cloth.
  [[nodiscard]] static bool AnyFrameCovers(engine::Vector2 centre, engine::Vector2 size);
};
