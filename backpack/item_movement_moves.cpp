// ItemMovement: the animated moves. Sending an item to its own spot or to free floor space, the
// glide and turn of its picture after a logical move, the refusal shake, the hover pulse, and
// the after-frame step with the idle bounce of an item waiting at its spot.
#include <algorithm>
#include <cmath>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "dungeon/store.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "run/game_manager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

bool Gone(const ItemMovement& m) { return !m.myItem || m.myItem->destroyed; }

}  // namespace

engine::Coroutine ItemMovement::Move(Vector3 position, int moves) { return MoveToRest(position, false, moves); }

// The rotation argument is not used: the grid's form only also turns the item to its spot's
// rotation and hands the preview the rotation it had.
engine::Coroutine ItemMovement::Move(Vector3 position, Vector3, int moves) { return MoveToRest(position, true, moves); }

// The item itself jumps to its resting place in one step and only its preview travels there, so
// grid tests made during the glide already see the final position. isTransiting stays on until the
// end and keeps LateUpdate from bouncing the item meanwhile.
engine::Coroutine ItemMovement::MoveToRest(Vector3 position, bool turnToSpot, int moves) {
  if (Gone(*this)) co_return;
  isTransiting = true;
  co_await engine::WaitForFixedUpdate();
  if (Gone(*this)) co_return;

  if (mousePreviewRenderer && spriteRenderer) {
    mousePreviewRenderer->sortingOrder = spriteRenderer->sortingOrder;
    mousePreviewRenderer->SetEnabled(true);
  }
  SetPictureShown(false);
  // Both are read before the jump: the preview is a child of the item, so it moves along and must
  // be put back to these values below for the glide to start where the item was seen.
  const Vector3 from = transform().position();
  const Vector3 fromRotation = transform().eulerAngles();
  if (returnsToOutOfInventoryPosition) {
    transform().SetLocalPosition(outOfInventoryPosition);
    if (turnToSpot) transform().SetEulerAngles(outOfInventoryRotation);
  } else {
    LookForSpace({position.x, -5}, 0);
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, -1});
  }
  if (!turnToSpot) {
    SetPictureShown(false);
    if (spriteRenderer) spriteRenderer->color = engine::Color::white();
  }
  if (mousePreview) {
    mousePreview->SetPosition(from);
    if (turnToSpot) mousePreview->SetEulerAngles(fromRotation);
  }
  co_await MoveOverTime(16);

  co_await engine::WaitForFixedUpdate();
  Objects grids, items;
  TestAtPosition(transform().position(), grids, items, 1, false, true);
  // Someone lies there after all: one more search from here, then it stays.
  if (!items.empty() && moves < 1) co_await MoveToRest(transform().position(), turnToSpot, moves + 1);
  isTransiting = false;
}

void ItemMovement::MoveOut(Vector3 position) { moveOutOfGridRoutine = StartCoroutine(Move(position, 0)); }

// Brings the preview from wherever the caller left it to local zero, which is the item's own
// place, at `speed` units per second. The caller must move the item first and then set the preview
// back, as MoveToRest and IsAcceptablePlacement do.
engine::Coroutine ItemMovement::MoveOverTime(float speed) {
  if (Gone(*this)) co_return;
  if (ItemPouch* pouch = GetComponent<ItemPouch>()) pouch->ClosePouch();
  isMovingItem = true;
  if (mousePreviewRenderer) {
    if (spriteRenderer) mousePreviewRenderer->sprite = spriteRenderer->sprite;
    mousePreviewRenderer->color = engine::Color::white();
    mousePreviewRenderer->SetEnabled(true);
  }
  if (mousePreview) {
    const Vector3 startRotationOfPreview = mousePreview->localEulerAngles();
    Vector3 at = mousePreview->localPosition();
    mousePreview->SetLocalPosition({at.x, at.y, -3});
    // Only x and y count, here and in the loop test, so the depth offset of -3 to -2 does not
    // delay the arrival.
    const float startingDistance = Vector2(at).magnitude();
    while (mousePreview && Vector2(mousePreview->localPosition()).magnitude() > 0.1f) {
      const Vector3 next = Vector3::MoveTowards(mousePreview->localPosition(), {0, 0, -2}, speed * engine::Time::deltaTime());
      mousePreview->SetLocalPosition(next);
      // The turn fades with the distance left: starting 8 units away at 90 degrees, the preview
      // shows 45 degrees when 4 units remain.
      const float left = startingDistance > 0 ? Vector2(next).magnitude() / startingDistance : 0;
      mousePreview->SetLocalEulerAngles(startRotationOfPreview * left);
      co_await engine::NextFrame();
    }
    if (mousePreview) {
      // The loop ends within 0.1 of the goal, so the remaining offset, depth and turn are cleared
      // here.
      mousePreview->SetLocalPosition({0, 0, 0});
      mousePreview->SetLocalEulerAngles({0, 0, 0});
    }
  }
  // The handover back to the real picture stands outside the preview check, so an item without a
  // preview is shown again too.
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  SetPictureShown(true);
  if (spriteRenderer) spriteRenderer->color = engine::Color::white();
  isMovingItem = false;
}

// Unwinds the preview's leftover turn in `time` seconds: from 90 degrees with 0.2 s, 67.5 remain
// after 0.05 s. With a time of 0 the loop is skipped, so nothing is divided by it and the preview
// goes straight to zero.
engine::Coroutine ItemMovement::RotateOverTime(float time) {
  if (Gone(*this)) co_return;
  isMovingItem = true;
  if (mousePreviewRenderer) {
    if (spriteRenderer) mousePreviewRenderer->sprite = spriteRenderer->sprite;
    mousePreviewRenderer->color = engine::Color::white();
    mousePreviewRenderer->SetEnabled(true);
  }
  if (mousePreview) {
    mousePreview->SetLocalPosition({0, 0, 0});
    const Vector3 start = mousePreview->localEulerAngles();
    for (float t = 0; t < time && mousePreview;) {
      t += engine::Time::deltaTime();
      mousePreview->SetLocalEulerAngles(start * (1 - std::min(t / time, 1.0f)));
      co_await engine::NextFrame();
    }
    if (mousePreview) mousePreview->SetLocalEulerAngles({0, 0, 0});
  }
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  SetPictureShown(true);
  isMovingItem = false;
}

engine::Coroutine ItemMovement::Shake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (animator) {
    animator->SetEnabled(true);
    if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(true);
    if (mousePreview) mousePreview->SetLocalScale({1, 1, 1});
    animator->Play("itemShake", 0, 0);
  }
  co_return;
}

void ItemMovement::StopAllMovements() {
  StopAllCoroutines();
  // Coroutines stopped halfway do not reach their own closing lines, so the flags they would have
  // cleared are reset here.
  isDragging = isMovingItem = isAnimating = isTransiting = isHovering = isStoppingDrag = false;
  if (animator) animator->SetEnabled(false);
  pauseTime = 0.3f;
}

void ItemMovement::HoveringAnimation() {
  if (!mousePreviewRenderer || !mousePreview) return;
  if (spriteRenderer) {
    mousePreviewRenderer->sortingOrder = spriteRenderer->sortingOrder;
    mousePreviewRenderer->SetSharedMaterial(spriteRenderer->sharedMaterial());
    mousePreviewRenderer->sprite = spriteRenderer->sprite;
    mousePreviewRenderer->flipX = spriteRenderer->flipX;
  }
  mousePreview->SetLocalPosition({0, 0, -1});
  mousePreviewRenderer->color = {0.6f, 0.6f, 1, 0.6f};
  mousePreviewRenderer->SetEnabled(true);
  // hoverTime runs through zero, so the scale goes from 1.1 down to 1 and back to 1.1. The jump
  // from 0.1 to -0.1 does not show, as both give 1.1.
  const float scale = 1 + std::abs(hoverTime);
  mousePreview->SetLocalScale({scale, scale, scale});
  // A saw from -0.1 to 0.1 every 0.8 s.
  hoverTime += engine::Time::deltaTime() / 4;
  if (hoverTime > 0.1f) hoverTime = -0.1f;
}

void ItemMovement::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  if (rotateCD < 0.2f) rotateCD += dt;
  if (canvasGroup && spriteRenderer) spriteRenderer->color.a = canvasGroup->alpha;
  if (Gone(*this) && mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  // During the pause nothing below runs; the cooldown, the alpha and the hiding of a destroyed
  // item's preview above still do.
  if (pauseTime > 0) {
    pauseTime -= dt;
    return;
  }
  if (isDragging) {
    if (!mousePreviewRenderer) return;
    if (animator) animator->SetEnabled(false);
    if (mousePreview) {
      mousePreview->SetLocalScale({1, 1, 1});
      const Vector3 at = mousePreview->localPosition();
      mousePreview->SetLocalPosition({at.x, at.y, -1});
    }
    mousePreviewRenderer->SetEnabled(true);
    mousePreviewRenderer->color = engine::Color::white();
    return;
  }
  // In the grid or in transit the position belongs to other code, and the bounce below would
  // overwrite it every frame.
  if (inGrid || isTransiting) return;
  if (returnsToOutOfInventoryPosition) {
    // A shop item tried in the backpack and taken out again gets its price back.
    if (lastInGrid && myItem) {
      // Cleared before the refund, so the price is paid back in one frame and not in each
      // following one.
      lastInGrid = false;
      if (GameManager::main) GameManager::main->ChangeGold(myItem->cost);
      if (Store* shop = engine::FindObjectOfType<Store>()) shop->RemoveCost(myItem->cost, *myItem);
    }
    if (spriteRenderer) spriteRenderer->sortingOrder = 0;
    // bounceTime climbs from 0 to 1 in three seconds. The height added is 0.125 at 0, 0 at 0.5 and
    // 0.125 again at 1, so the wrap to 0 makes no jump.
    bounceTime += dt / 3;
    if (bounceTime > 1) bounceTime = 0;
    transform().SetLocalPosition(
        {outOfInventoryPosition.x, outOfInventoryPosition.y + 0.25f * std::abs(0.5f - bounceTime), -2});
  } else if (parentAltar) {
    if (spriteRenderer) spriteRenderer->color = engine::Color::white();
    transform().SetPosition(parentAltar->transform().position() + Vector3{0, 0, -1});
  }
}
