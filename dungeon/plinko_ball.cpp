/*
 * Physics carries the ball, and on each fixed step until a prize is paid the code looks for a slot
 * beneath the ball's centre. PlinkoMaster::BeginDrop sets dropped, which arms the upward kick. The
 * payment sets gottenItem, which PlinkoMaster::EndEvent waits for after a drop.
 */
#include "dungeon/plinko_ball.h"

#include "dungeon/dungeon_event.h"
#include "dungeon/mini_game.h"
#include "dungeon/random_event_master.h"
#include "heroes/ui_carving_indicator.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

void PlinkoBall::Start() {
  randomEventMaster = GetComponentInParent<RandomEventMaster>();
  gameManager = GameManager::main;
  rigidbody2D = GetComponent<engine::Rigidbody2D>();
}

void PlinkoBall::OnCollisionEnter2D(const engine::Collision2D&) { MiniGame::PlaySFX("menuBlip"); }

void PlinkoBall::FixedUpdate() {
  if (gottenItem) return;
  if (dropped && rigidbody2D && rigidbody2D->velocity.magnitude() <= kRestSpeed) {
    rigidbody2D->velocity = {engine::Random::Range(-kKickSideways, kKickSideways), kKickUp};
  }
  // Every collider under the ball, whatever its depth: a ray along the depth axis from in front.
  const engine::Vector3 at = transform().position();
  for (const engine::RaycastHit2D& hit : engine::Physics2D::GetRayIntersectionAll({at.x, at.y, at.z - kDepthReach}, {0, 0, 1})) {
    // One payment per ball: if several slot colliders lie under the centre, the first hit that
    // holds an item wins.
    if (gottenItem) break;
    const engine::Collider2D* collider = hit.collider;
    if (collider->gameObject().tag != kSlotTag) continue;
    const auto* slot = collider->gameObject().GetComponentInChildren<UICarvingIndicator>();
    Item2* prize = slot ? slot->GetItem() : nullptr;
    // A tagged collider without an indicator or an item is passed over and the search goes on. The
    // ball need not have stopped to be paid.
    if (!prize) continue;
    MiniGame::PlayPrizeSound(*prize);
    ItemSpawner::InstantiateItemFree(prize, {});
    gottenItem = true;
    if (randomEventMaster && randomEventMaster->dungeonEvent) {
      randomEventMaster->dungeonEvent->AddEventProperty(DungeonEvent::EventProperty::Type::finished, 0);
    }
  }
}
