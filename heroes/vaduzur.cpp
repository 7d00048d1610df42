/*
 * Finds the chain of items leading away from one side of an origin item, then shoves it or
 * highlights it. FindChain serves both Cram and CramHightlight, so preview and shove agree while
 * the arguments and the bag stay the same. It takes the first items from the area search, then
 * widens the chain with FindAdjacentItems until a step adds nothing. Cram moves the items in the
 * order found and shows a falling sprite for those that end up inactive.
 */
#include "heroes/vaduzur.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/item_animation_proxy.h"

namespace {

using engine::Vector2;
using Area = Vaduzur::Area;
using AreaDistance = Vaduzur::AreaDistance;

/// Each item of the area search as its movement, in the order found.
std::vector<ItemMovement*> Movements(Item2& from, Area area, AreaDistance areaDistance) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> grids;
  // The search fills both lists, but only the items matter here; the grid squares are dropped.
  from.FindItemsAndGridsinArea(items, grids, {area}, areaDistance, nullptr, nullptr, nullptr, true, false, true);
  std::vector<ItemMovement*> movements;
  for (Item2* item : items) {
    // Items without a movement cannot be shoved, so they leave the chain here.
    if (ItemMovement* movement = item->GetItemMovement()) movements.push_back(movement);
  }
  return movements;
}

bool Contains(const std::vector<ItemMovement*>& items, const ItemMovement* item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// The area is first turned by the transform's rotation, so the switch sees the side it really
// faces. An area that is no side gives a zero step.
Vector2 Vaduzur::TranslateItemAreaToVector(Area area, const engine::Transform& transformToUse) {
  switch (Item2::TranslateArea(area, transformToUse)) {
    case Area::top: return {0, 1};
    case Area::bottom: return {0, -1};
    case Area::left: return {-1, 0};
    case Area::right: return {1, 0};
    default: return {0, 0};
  }
}

std::vector<ItemMovement*> Vaduzur::FindAdjacentItems(Item2& originItem, Area area, AreaDistance areaDistance) const {
  return Movements(originItem, area, areaDistance);
}

void Vaduzur::FindAdjacentItems(std::vector<ItemMovement*>& allItemsFoundSoFar,
                                const std::vector<ItemMovement*>& itemsToSearchFrom, std::vector<ItemMovement*>& itemsFound,
                                Area area, AreaDistance areaDistance) const {
  for (ItemMovement* from : itemsToSearchFrom) {
    Item2* item = from ? from->myItem.get() : nullptr;
    if (!item) continue;
    for (ItemMovement* found : Movements(*item, area, areaDistance)) {
      // Refusing items already found keeps each one in the chain once and lets the search end even
      // where items touch in a loop.
      if (!found->inGrid || Contains(allItemsFoundSoFar, found)) continue;
      allItemsFoundSoFar.push_back(found);
      itemsFound.push_back(found);
    }
  }
}

Vaduzur::Chain Vaduzur::FindChain(Item2& originItem, Area area, AreaDistance areaDistance, Area directionalOverride) const {
  Chain chain{TranslateItemAreaToVector(area, originItem.transform()), {}};
  Area searchArea = Item2::TranslateArea(area, originItem.transform());
  // These first items are taken as the area search gives them, without the inGrid test that later
  // steps apply.
  chain.items = FindAdjacentItems(originItem, searchArea, areaDistance);
  if (directionalOverride != Area::self) {
    // The first items stay those of the listed side; the chain grows the override's way, which
    // the area search turns by each searched item's own rotation.
    chain.direction = TranslateItemAreaToVector(directionalOverride, originItem.transform());
    searchArea = directionalOverride;
  }
  std::vector<ItemMovement*> frontier = chain.items;
  // For example, with A, B and C in a row to the right of an unturned origin, area right and
  // adjacent distance, the frontier goes {A}, {B}, {C}, then empty. The chain is A, B, C with
  // direction (1, 0).
  while (!frontier.empty()) {
    std::vector<ItemMovement*> next;
    // Later steps use the adjacent distance whatever distance the caller gave, which counts for
    // the first items only.
    FindAdjacentItems(chain.items, frontier, next, searchArea, AreaDistance::adjacent);
    frontier = std::move(next);
  }
  return chain;
}

void Vaduzur::Cram(Item2& originItem, Area area, AreaDistance areaDistance, Area directionalOverride) {
  // The whole chain is settled before anything moves, since each move changes who is next to whom.
  const Chain chain = FindChain(originItem, area, areaDistance, directionalOverride);
  // References replace the raw pointers because moving one item may remove another further on; the
  // loop skips those that are gone.
  std::vector<engine::Ref<ItemMovement>> items(chain.items.begin(), chain.items.end());
  for (const engine::Ref<ItemMovement>& item : items) {
    if (!item) continue;
    item->SimpleMove(chain.direction);
    item->ConsiderCramDestroy();
    // An item shoved off the bag is seen to fall away.
    if (!item->gameObject().activeSelf() && item->myItem && item->myItem->spriteRenderer) {
      DropAway(item->transform().position(), item->transform().rotationZ(), *item->myItem->spriteRenderer);
    }
  }
}

void Vaduzur::CramHightlight(Item2& originItem, Area area, AreaDistance areaDistance, Area directionalOverride) {
  for (ItemMovement* item : FindChain(originItem, area, areaDistance, directionalOverride).items) {
    item->CreateHighlight({1, 1, 1, 1});
  }
}

void Vaduzur::EndCramHighlights() { ItemMovement::RemoveAllHighlights(); }

engine::Coroutine Vaduzur::ClearHighLightAfterFixedUpdate() {
  co_await engine::WaitForFixedUpdate();
  EndCramHighlights();
}

void Vaduzur::DropAway(engine::Vector3 pos, float rot, const engine::SpriteRenderer& spriteRenderer) {
  // Without a template the item just vanishes, with no falling copy.
  if (!dropAwayPrefab) return;
  engine::GameObject* copy = engine::Instantiate(*dropAwayPrefab, pos, rot);
  auto* proxy = copy->GetComponent<ItemAnimationProxy>();
  if (!proxy) return;
  proxy->CopySprite(&spriteRenderer);
  // The target is the copy's own position, so the flight carries it to no other place.
  proxy->FlyTo(copy->transform().position(), &copy->transform(), {0, 0, 0});
}
