#pragma once
// AnimatedHighlight: one piece of an item's outline. Its tile number says which of its sides
// join other pieces; the sprite list holds every tile once per frame of the outline's shimmer
// (16 tiles a frame), and the piece steps through the frames of its tile.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/render/sprite.h"

class AnimatedHighlight : public engine::Cloneable<AnimatedHighlight> {
 public:
  static constexpr int kTilesPerFrame = 16;
  static constexpr float kFrameSeconds = 0.3f;

  /// 0..15, from the border tile table.
  int highlightNumber = 0;
  std::vector<engine::SpritePtr> itemHighlightSprites;

 protected:
  void Start() override;

 private:
  engine::Coroutine Shimmer();
  void Show(int index);
};
