/*
 * Small components that share no state. The scale and the sorting order are worked on again each
 * frame, so a value written elsewhere is soon pulled back, while the raised position is set once
 * at the start.
 */
#include "presentation/backpack_pieces.h"

#include "combat/player.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "publisher/gf_log.h"
#include "run/item_pouch_master.h"

void InventoryScaler::Update() {
  // The speed is measured along the vector, not per axis: growing all three axes from 1 to 2
  // covers about 1.73 and takes about 7 seconds at 0.25.
  transform().SetLocalScale(engine::Vector3::MoveTowards(transform().localScale(), intendedScale, speed * engine::Time::deltaTime()));
}

void InventoryPosition::Start() {
  if (Player::main && Player::main->characterName == Character::CharacterName::Zodo) transform().SetPosition(kZodoPosition);
}

void KeepOnLayer::Update() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->sortingOrder = layer;
}

void PouchCloseClick::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  const engine::Camera* camera = engine::Camera::main();
  if (!spriteRenderer || !spriteRenderer->sprite || !camera) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  const engine::Vector3 centre = transform().position();
  const engine::Vector3 scale = transform().lossyScale();
  const engine::Vector2 size = spriteRenderer->sprite->size();
  // The hit area is a circle through the corners of the scaled sprite, not its rectangle: a 3 by 4
  // sprite at scale 1 has a reach of 2.5, so a press 2.4 above the centre still counts.
  const float reach = 0.5f * engine::Vector2{size.x * scale.x, size.y * scale.y}.magnitude();
  if (engine::Vector2::Distance({world.x, world.y}, {centre.x, centre.y}) > reach) return;
  GFLog::Debug("OnPressEnd");
  if (!itemPouchMaster) itemPouchMaster = GetComponentInParent<ItemPouchMaster>();
  if (itemPouchMaster) itemPouchMaster->OnCloseBtnClick();
}
