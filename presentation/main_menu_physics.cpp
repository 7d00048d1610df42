/*
 * Drops sprites as physics bodies on the main menu and lets the pointer grab them. MainMenuPhysics
 * spawns copies of a prefab on a timer, choosing event sprites or items the player has discovered.
 * MenuPhysicsObjects removes its body once it is out of view, and handles press and release by
 * attaching the body to the joint of the MenuDragger it found at its start. That joint holds one
 * connected body at a time.
 */
#include "presentation/main_menu_physics.h"

#include <algorithm>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/target_joint_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "presentation/title_physics_install.h"
#include "saves/meta_progress_save_manager.h"

void MenuDragger::Start() { rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

void MenuDragger::FollowPointer() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  // The dragger's own depth is kept; only x and y follow the pointer.
  transform().SetPosition({world.x, world.y, transform().position().z});
}

engine::TargetJoint2D* MenuDragger::joint() const { return GetComponent<engine::TargetJoint2D>(); }

void MainMenuPhysics::Awake() {
  // Supplies a setup only when no prefab was assigned, since Spawn does nothing without one.
  if (!physicsPrefab) presentation::DressTitlePhysics(*this);
}

void MainMenuPhysics::Start() {
  if (EventManager::instance) {
    const auto holiday = EventManager::instance->eventType;
    const auto entry = std::ranges::find(spritesByEvent, holiday, &Sprites::eventType);
    // An event with no entry in the list keeps the sprites already set.
    if (entry != spritesByEvent.end()) sprites = entry->sprites;
  }
  num = 0;
}

void MainMenuPhysics::Update() {
  if (!started) return;
  time += engine::Time::deltaTime();
  // Time builds up only after started is set. The counter restarts from zero instead of keeping
  // the remainder, so a long frame still spawns just one body.
  if (time <= timeToSpawn) return;
  time = 0;
  Spawn();
}

engine::SpritePtr MainMenuPhysics::NextSprite() {
  // The random pick is the fallback for the cases below where no discovered item supplies a
  // sprite.
  engine::SpritePtr sprite = sprites.empty() ? nullptr : sprites[size_t(engine::Random::Range(0, int(sprites.size())))];
  const MetaProgressSaveManager* progress = MetaProgressSaveManager::main;
  if (!drawSpritesFromDiscovered || !progress) return sprite;
  const auto& discovered = progress->itemsDiscovered;
  // Discovered items are shown in list order and then from the beginning: with three of them num
  // runs 0, 1, 2 and wraps. For an empty list the next test fails and the random pick stands.
  if (num >= int(discovered.size())) num = 0;
  if (num < int(discovered.size()) && DebugItemManager::main) {
    if (const Item2* item = DebugItemManager::main->GetItem2ByName(discovered[size_t(num)])) {
      if (const auto* renderer = item->GetComponent<engine::SpriteRenderer>(); renderer && renderer->sprite) {
        sprite = renderer->sprite;
      }
    }
    // Advances even when the name gave no item or no sprite, so one such entry cannot hold up the
    // rest.
    ++num;
  }
  return sprite;
}

void MainMenuPhysics::Spawn() {
  if (!physicsPrefab) return;
  engine::Vector3 at;
  if (leftSpawnArea && rightSpawnArea) {
    // A random point on the straight line between the two areas.
    at = engine::Vector3::Lerp(leftSpawnArea->position(), rightSpawnArea->position(), engine::Random::value());
  } else {
    at = transform().position() + engine::Vector3{float(engine::Random::Range(0, kSpawnStrip)), 0, 0};
  }
  at.z = 0;
  const engine::SpritePtr sprite = NextSprite();
  engine::GameObject* body =
      engine::Instantiate(*physicsPrefab, at, float(engine::Random::Range(0, 360)), &transform());
  auto* renderer = body->GetComponentInChildren<engine::SpriteRenderer>();
  if (renderer) renderer->sprite = sprite;
  // The collider is fitted to each sprite because one prefab serves them all; without a sprite it
  // keeps the prefab's size.
  if (auto* capsule = body->GetComponentInChildren<engine::CapsuleCollider2D>(); capsule && sprite) {
    capsule->SetSize(sprite->size() * kColliderScale);
  }
  if (auto* rigidbody = body->GetComponent<engine::Rigidbody2D>()) {
    rigidbody->angularVelocity = engine::Random::Range(-kMaxSpin, kMaxSpin);
  }
}

void MenuPhysicsObjects::Start() {
  menuDragger = engine::FindObjectOfType<MenuDragger>();
  rigidbody2D = GetComponent<engine::Rigidbody2D>();
  if (!spriteRenderer) spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>();
}

void MenuPhysicsObjects::Update() {
  // Until this countdown ends the body may be out of view without being destroyed, which gives a
  // new one time to come into sight. A release is also handled only afterwards.
  if (time > 0) {
    time -= engine::Time::deltaTime();
    return;
  }
  if (spriteRenderer && !spriteRenderer->isVisible()) {
    engine::Destroy(&gameObject());
    return;
  }
  if (engine::Input::GetMouseButton(0) || !isDragging) return;
  engine::TargetJoint2D* joint = menuDragger ? menuDragger->joint() : nullptr;
  // The joint is shared, so a body clears it only if it is still the one attached.
  if (joint && rigidbody2D && joint->connectedBody.get() == rigidbody2D.get()) {
    rigidbody2D->mass = 1;
    rigidbody2D->angularDrag = 0;
    joint->connectedBody = nullptr;
    rigidbody2D->collisionDetectionMode = engine::CollisionDetectionMode2D::Discrete;
  }
  isDragging = false;
}

void MenuPhysicsObjects::OnColliderPressed() {
  engine::TargetJoint2D* joint = menuDragger ? menuDragger->joint() : nullptr;
  // Without a dragger or joint the press changes nothing, and isDragging stays false.
  if (!rigidbody2D || !joint) return;
  rigidbody2D->mass = kHeldMass;
  rigidbody2D->angularDrag = kHeldAngularDrag;
  rigidbody2D->collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;
  joint->connectedBody = rigidbody2D.get();
  // The dragger has to move first: the anchor below is computed from its position and would
  // otherwise use the place it was left at.
  menuDragger->FollowPointer();
  // Converted to the body's local space, so it is held at the point pressed rather than at its
  // centre, and that point turns with the body.
  const engine::Vector3 local = transform().InverseTransformPoint(menuDragger->transform().position());
  joint->connectedAnchor = {local.x, local.y};
  isDragging = true;
}
