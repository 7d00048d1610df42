#include "run/item_pouch_master.h"

#include <algorithm>

#include "backpack/item_pouch.h"
#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

std::vector<ItemPouchMaster*> ItemPouchMaster::openWindows_;

void ItemPouchMaster::OnEnable() {
  if (std::find(openWindows_.begin(), openWindows_.end(), this) == openWindows_.end()) openWindows_.push_back(this);
}

void ItemPouchMaster::OnDisable() {
  std::erase(openWindows_, this);
  if (itemPouch) itemPouch->isHoveringOver = false;
}

void ItemPouchMaster::Start() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer && itemPouch && itemPouch->backgroundSprite) renderer->sprite = itemPouch->backgroundSprite;
}

engine::Rect ItemPouchMaster::SpriteRect(float share) const {
  const auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return {};
  const engine::Vector3 scale = transform().lossyScale();
  const engine::Vector2 size{renderer->drawnSize().x * scale.x * share, renderer->drawnSize().y * scale.y * share};
  const engine::Vector3 centre = transform().position();
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

engine::Vector2 ItemPouchMaster::PointerPosition() {
  const DigitalCursor* cursor = DigitalCursor::main;
  if (cursor && cursor->controlStyle == DigitalCursor::ControlStyle::controller) return cursor->currentPosition;
  const engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::system().GetTouch(0).position
                                                                 : engine::Input::mousePosition();
  const engine::Camera* camera = engine::Camera::main();
  return camera ? engine::Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0})) : screen;
}

void ItemPouchMaster::Update() {
  bounds = SpriteRect(1);
  if (itemPouch) itemPouch->isHoveringOver = SpriteRect(kHoverShare).Contains(PointerPosition());
}

bool ItemPouchMaster::IsBlocked(engine::Vector2 position, float& zPosition) {
  zPosition = 999;
  bool blocked = false;
  for (const ItemPouchMaster* window : openWindows_) {
    if (!window->itemPouch || !window->itemPouch->open || !window->bounds.Contains(position)) continue;
    blocked = true;
    zPosition = std::min(zPosition, window->transform().position().z);
  }
  return blocked;
}

void ItemPouchMaster::CloseButton() {
  if (!itemPouch) return;
  itemPouch->Toggle(false);
  itemPouch->OpenedViaClick();
}
