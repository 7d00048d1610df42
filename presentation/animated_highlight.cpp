/*
 * Shows the piece's own tile at once, then steps through its later frames in a coroutine.
 */
#include "presentation/animated_highlight.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

void AnimatedHighlight::Start() {
  Show(highlightNumber);
  // With 16 sprites or fewer there is no second frame to step to.
  if (int(itemHighlightSprites.size()) > kTilesPerFrame) StartCoroutine(Shimmer());
}

engine::Coroutine AnimatedHighlight::Shimmer() {
  for (int index = highlightNumber;;) {
    co_await engine::WaitForSeconds(kFrameSeconds);
    index += kTilesPerFrame;
    // With 48 sprites, tile 5 shows 5, 21, 37; 53 is past the end, so it returns to 5.
    if (index >= int(itemHighlightSprites.size())) index = highlightNumber;
    Show(index);
  }
}

void AnimatedHighlight::Show(int index) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer && index >= 0 && index < int(itemHighlightSprites.size())) renderer->sprite = itemHighlightSprites[size_t(index)];
}
