/*
 * Pays out one slice's prize and shows it with a fading flash. Start notes the resting colour, and
 * Flash, started by the wheel when it stops, makes a free item from the slice's icon and sends it
 * to the player before the first frame of the fade. Once the fade and any special reorganising are
 * over, it sets the sorting order of all slices again.
 */
#include "dungeon/wheel_slice.h"

#include "backpack/item_movement.h"
#include "dungeon/mini_game.h"
#include "dungeon/wheel_master.h"
#include "heroes/ui_carving_indicator.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

void WheelSlice::Start() {
  gameManager = GameManager::main;
  spriteRenderer = GetComponent<engine::Image>();
  if (spriteRenderer) myColor = spriteRenderer->color;
}

engine::Coroutine WheelSlice::Flash() {
  const UICarvingIndicator* icon = GetComponentInChildren<UICarvingIndicator>();
  Item2* prize = icon ? icon->GetItem() : nullptr;
  // A slice with no icon or no item neither pays nor flashes.
  if (!prize) co_return;
  const engine::Vector3 at = transform().position();
  engine::GameObject* paid = ItemSpawner::InstantiateItemFree(prize, {at.x, at.y});
  // Held as a Ref because frames pass before it is used again and the item may be gone by then; it
  // is tested once more after the fade.
  engine::Ref<Item2> item = paid ? paid->GetComponent<Item2>() : nullptr;
  if (paid) {
    paid->transform().SetRotationZ(0);
    paid->transform().SetLocalScale({1, 1, 1});
    MiniGame::SendToPlayer(*paid);
  }
  const engine::Color bright{myColor.r * kFlashBrightness, myColor.g * kFlashBrightness, myColor.b * kFlashBrightness, 1};
  // A channel of 0.4 starts at 0.8, is at 0.6 after 0.4 seconds and heads back to 0.4.
  for (float t = 0; t < kFlashSeconds; t += engine::Time::deltaTime()) {
    if (spriteRenderer) spriteRenderer->color = engine::Color::Lerp(bright, myColor, t / kFlashSeconds);
    co_await engine::NextFrame();
  }
  // The loop ends without drawing its last step, so the exact resting colour is set here.
  if (spriteRenderer) spriteRenderer->color = myColor;
  if (item && !MiniGame::IsCurse(*item) && item->itemMovement && item->itemMovement->spriteRenderer) {
    item->itemMovement->spriteRenderer->sortingOrder = 0;
  }
  co_await engine::WaitWhile([] { return GameManager::main && GameManager::main->inSpecialReorg; });
  WheelMaster::SetAllWheeltemsToLayer(2);
}
