// ItemMovement: the small item animations: a changed item plays "itemModified" over a copy of
// its picture (the preview), which later fades back into the picture itself.
#include <algorithm>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

// Does nothing for an item that is being dragged, dropped or is already destroyed. The preview it
// shows stays up until other code, such as EndItemAnimation, hides it.
engine::Coroutine ItemMovement::ModifiedAnimation() {
  if (isDragging || isStoppingDrag || !myItem || myItem->destroyed) co_return;
  if (mousePreview) mousePreview->SetLocalPosition({0, 0, -1});
  if (mousePreviewRenderer) {
    if (spriteRenderer) mousePreviewRenderer->color = spriteRenderer->color;
    mousePreviewRenderer->SetEnabled(true);
  }
  if (animator) {
    animator->SetEnabled(true);
    animator->gameObject().SetActive(true);
    animator->Play("itemModified", 0, 0);
  }
  co_return;
}

engine::Coroutine ItemMovement::EndItemAnimation(float time) {
  co_await engine::WaitForSeconds(time);
  if (animator) animator->SetEnabled(false);
  isAnimating = false;
  if (mousePreviewRenderer) {
    const engine::Color from = mousePreviewRenderer->color;
    const engine::Color to = spriteRenderer ? spriteRenderer->color : from;
    // t counts seconds and 4 * t is the share of the fade done: 0.125 gives half. A long frame may
    // push t to 0.3, and the min then holds 1.2 down to 1.
    for (float t = 0; t < 0.25f;) {
      t += engine::Time::deltaTime();
      // The preview may have gone during the frame just waited for.
      if (!mousePreviewRenderer) co_return;
      mousePreviewRenderer->color = engine::Color::Lerp(from, to, std::min(1.0f, 4 * t));
      co_await engine::NextFrame();
    }
    if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  }
  // DelayDestroy hides a destroyed item's pictures while its object lingers; enabling this one
  // would bring it back into view.
  if (spriteRenderer && !(myItem && myItem->destroyed)) spriteRenderer->SetEnabled(true);
}

engine::Coroutine ItemMovement::PlayAnimation() { co_return; }
