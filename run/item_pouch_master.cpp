/*
 * Keeps a shared list of the enabled pouch windows and tests points against the area each one
 * covers. Update refreshes this window's area and tells its pouch whether the pointer is over it,
 * while the static IsBlocked goes through the list for the nearest window at a point. Both tests
 * read the stored bounds, so they see the area as UpdateBounds last left it.
 */
#include "run/item_pouch_master.h"

#include <algorithm>

#include "backpack/item_pouch.h"
#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {
// Also the upper limit of the search: a covering window at z 999 or beyond would read as none.
constexpr float kNoWindow = 999;
}

void ItemPouchMaster::OnEnable() {
  itemPouchMasters.emplace_back(this);
  // The renderer may still be unset here, as Start looks it up; the area is then empty until Start
  // works it out.
  UpdateBounds();
}

void ItemPouchMaster::OnDisable() {
  // Update stops with the window, so the flag would otherwise stay as the last frame left it.
  if (itemPouch) itemPouch->isHoveringOver = false;
  std::erase_if(itemPouchMasters, [this](const engine::Ref<ItemPouchMaster>& window) { return window.get() == this; });
}

void ItemPouchMaster::Start() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  UpdateBounds();
  if (spriteRenderer && itemPouch && itemPouch->backgroundSprite) spriteRenderer->sprite = itemPouch->backgroundSprite;
}

engine::Vector2 ItemPouchMaster::PointerPosition() {
  const DigitalCursor* cursor = DigitalCursor::main;
  // Used as it stands, without the camera conversion that touch and mouse positions go through.
  if (cursor && cursor->controlStyle == DigitalCursor::ControlStyle::controller) return cursor->currentPosition;
  const engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::system().GetTouch(0).position
                                                                 : engine::Input::mousePosition();
  const engine::Camera* camera = engine::Camera::main();
  return camera ? engine::Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0})) : screen;
}

void ItemPouchMaster::Update() {
  UpdateBounds();
  if (itemPouch) itemPouch->isHoveringOver = IsBlocked(PointerPosition());
}

void ItemPouchMaster::UpdateBounds() {
  // A window without a background covers nothing.
  if (!spriteRenderer) {
    bounds = {};
    return;
  }
  const engine::Vector3 scale = spriteRenderer->transform().lossyScale();
  const engine::Vector2 drawn = spriteRenderer->drawnSize();
  // A background drawn 10 by 4 at scale 1 gives an area of 9 by 3.6.
  bounds = {spriteRenderer->transform().position(),
            {drawn.x * scale.x * kAreaShare, drawn.y * scale.y * kAreaShare, kAreaDepth}};
}

bool ItemPouchMaster::IsBlocked(engine::Vector2 position, float& zPosition) {
  zPosition = kNoWindow;
  for (size_t i = 0; i < itemPouchMasters.size();) {
    const ItemPouchMaster* window = itemPouchMasters[i].get();
    if (!window) {
      // Erasing moves the next window into place i, so the index advances only past a window that
      // stays.
      itemPouchMasters.erase(itemPouchMasters.begin() + std::ptrdiff_t(i));
      continue;
    }
    if (window->IsBlocked(position)) zPosition = std::min(zPosition, window->transform().position().z);
    ++i;
  }
  return zPosition < kNoWindow;
}

bool ItemPouchMaster::IsBlocked(engine::Vector2 position) const noexcept {
  // The width test rules out the empty area of a window without a background, whatever Contains
  // makes of a box without size.
  return bounds.size.x > 0 && bounds.Contains({position.x, position.y, 0});
}

void ItemPouchMaster::SetPouch(ItemPouch* pouch) { itemPouch = pouch; }

void ItemPouchMaster::OnCloseBtnClick() {
  if (!itemPouch) return;
  itemPouch->Toggle(false);
  itemPouch->OpenedViaClick();
}
