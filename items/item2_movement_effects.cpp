// Movement effects: an item pushes or turns the items of an area. Each push is a single move
// that glides the item to its target and lets the grid's knock-on follow, or collides.
//
// The sequences are run by the effect queue, not by the item, so they outlive an item that is
// destroyed meanwhile: after every wait they look at the items again through their handles.
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"

namespace {

using Kind = Item2::Trigger::ActionTrigger;
using Movement = Item2::MovementEffect;
using engine::Vector2;
using engine::Vector3;

void Consider(Kind trigger, Item2* activeItem) {
  if (GameFlowManager::main) GameFlowManager::main->ConsiderAllEffectsPublic(trigger, activeItem, {}, true, false);
}

void ShowSprite(const engine::Ref<Item2>& item, bool shown) {
  if (item && item->spriteRenderer) item->spriteRenderer->SetEnabled(shown);
}

/// The effect's amount in grid axes: a local amount turns with the origin.
Vector2 Direction(const Movement& movement, const Item2& origin) {
  if (movement.movementType == Movement::MovementType::global) return movement.movementAmount;
  return origin.transform().TransformDirection({movement.movementAmount.x, movement.movementAmount.y, 0});
}

/// A random free square, ahead of the origin when the effect names a direction.
GridSquare* RandomFreeSquare(const Movement& movement, const Item2& origin) {
  std::vector<GridSquare*> candidates;
  const bool directed = movement.movementAmount.sqrMagnitude() >= 1e-10f;
  const Vector2 direction = Direction(movement, origin);
  const Vector2 from = origin.transform().position();
  for (GridSquare* square : GridSquare::allGrids) {
    if (square->containsItem) continue;
    if (directed && Vector2::Dot(Vector2(square->transform().position()) - from, direction) <= 0) continue;
    candidates.push_back(square);
  }
  if (candidates.empty()) return nullptr;
  return candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
}

/// Whether the item may stand at `target`: exactly its cells on squares, nothing in the way, and
/// no rune square unless illusory spaces are allowed and not every square is one.
bool MoveIsLegal(ItemMovement& movement, Vector2 target, int spacesNeeded) {
  ItemMovement::Objects grids, items;
  movement.TestAtPosition(target, grids, items, 1, false, true, false);
  if (int(grids.size()) != spacesNeeded || !items.empty()) return false;
  const int runic = GridSquare::IsRunicSquareInList(grids);
  if (runic == 0) return true;
  return Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::allowsItemsInIllusorySpaces) &&
         runic < int(grids.size());
}

}  // namespace

engine::Coroutine Item2::ApplyMovementEffect(std::shared_ptr<MovementEffect> movementEffect) {
  const engine::Ref<Item2> owner(this);
  std::vector<engine::Ref<Item2>> targets;
  if (movementEffect) {
    std::vector<Item2*> found;
    std::vector<GridSquare*> squares;
    FindItemsAndGridsinArea(found, squares, movementEffect->itemsToMove, movementEffect->areaDistance, nullptr, nullptr,
                            nullptr, true, false, true);
    targets.assign(found.begin(), found.end());
  }

  for (const engine::Ref<Item2>& item : targets) {
    if (!owner) break;
    if (!item) continue;
    const MovementEffect& movement = *movementEffect;
    if (movement.movementAmount.magnitude() > 0 || movement.movementVariety == MovementEffect::MovementVariety::toRandomSpace) {
      ItemMovement* itemMovement = item->GetItemMovement();
      if (!itemMovement) continue;
      co_await ApplySingleMovement(itemMovement->GetSpacesNeeded(), movementEffect, &item->transform(), itemMovement, owner);
    } else if (movement.rotationAmount != 0) {
      // The transform reports angles in [0, 360): 300 turned by 90 reads 30.
      item->transform().SetRotationZ(item->transform().rotationZ() + movement.rotationAmount);
      ItemMovement* itemMovement = item->GetItemMovement();
      if (itemMovement && itemMovement->mousePreview) itemMovement->mousePreview->SetEulerAngles(transform().eulerAngles());
      ShowSprite(owner, false);
      if (itemMovement) co_await itemMovement->StartCoroutine(itemMovement->RotateOverTime(0.1f));
      if (item) Consider(Kind::onRotate, item.get());
      ShowSprite(owner, true);
    }
  }

  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
}

engine::Coroutine Item2::ApplySingleMovement(int spacesNeeded, std::shared_ptr<MovementEffect> movementEffect,
                                             engine::Ref<engine::Transform> movingObject,
                                             engine::Ref<ItemMovement> movingObjectItemMovementScript,
                                             engine::Ref<Item2> originOfMovement) {
  if (!movementEffect || !movingObject || !movingObjectItemMovementScript || !originOfMovement) co_return;
  const engine::Ref<Item2> moved(movingObject->gameObject().GetComponent<Item2>());
  if (!moved) co_return;
  const MovementEffect& movement = *movementEffect;
  const Vector3 p = movingObject->position();

  Vector3 t = p;
  if (movement.movementVariety == MovementEffect::MovementVariety::setAmount) {
    const Vector2 d = Direction(movement, *originOfMovement);
    t = {p.x + d.x, p.y + d.y, p.z};
  } else {
    GridSquare* square = RandomFreeSquare(movement, *originOfMovement);
    if (!square) {
      // Nowhere to go: the item is neither taken out nor put back.
      Consider(Kind::onMoveCollide, originOfMovement.get());
      co_return;
    }
    const Vector3 at = square->transform().position();
    t = {at.x, at.y, p.z};
  }

  ItemMovement& itemMovement = *movingObjectItemMovementScript;
  if (!MoveIsLegal(itemMovement, t, spacesNeeded)) {
    Consider(Kind::onMoveCollide, originOfMovement.get());
    Consider(Kind::onMoveFinish, moved.get());
    itemMovement.AddToGrid(false);
    co_return;
  }

  if (itemMovement.inGrid) itemMovement.RemoveFromGrid();
  movingObject->SetPosition(t);
  Consider(Kind::onMovePast, moved.get());
  if (itemMovement.mousePreview) itemMovement.mousePreview->SetPosition(p);
  ShowSprite(originOfMovement, false);
  co_await itemMovement.StartCoroutine(itemMovement.MoveOverTime(18));
  ShowSprite(originOfMovement, true);
  if (!moved || !movingObjectItemMovementScript) co_return;
  Consider(Kind::onMoveSuccess, moved.get());
  if (movement.movementLength == MovementEffect::MovementLength::untilHit) {
    // The origin acts again: it pushes once more until the item hits something.
    if (originOfMovement) Consider(Kind::onUse, originOfMovement.get());
  } else {
    Consider(Kind::onMoveFinish, moved.get());
  }
  movingObjectItemMovementScript->AddToGrid(false);
}
