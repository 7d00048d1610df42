#pragma once
// Vaduzur: the cramming of the free-form bag's hero. A cram shoves the chain of items lined up
// against one side of the cram item one cell further along; the nearest move first, then outwards
// breadth first, and an item shoved off the bag is set aside. The same chain search shows the
// preview: the items a cram would shove are outlined.
#include <vector>

#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

class Item2;
class ItemMovement;

namespace engine {
class SpriteRenderer;
}

class Vaduzur : public engine::Cloneable<Vaduzur> {
 public:
  using Area = Item2Records::Area;
  using AreaDistance = Item2Records::AreaDistance;

  /// The falling sprite copy left where a shoved item leaves the bag.
  engine::Ref<engine::GameObject> dropAwayPrefab;

  /// Shoves the chain against `area` of the origin, in the area's direction or the override's.
  void Cram(Item2& originItem, Area area, AreaDistance areaDistance, Area directionalOverride);
  /// Outlines the chain that Cram with the same arguments would shove.
  void CramHightlight(Item2& originItem, Area area, AreaDistance areaDistance, Area directionalOverride);
  /// Removes every item highlight.
  void EndCramHighlights();
  /// Waits for the next physics step, then removes the highlights.
  engine::Coroutine ClearHighLightAfterFixedUpdate();

  /// The first items of a chain: what the area reaches from the origin.
  [[nodiscard]] std::vector<ItemMovement*> FindAdjacentItems(Item2& originItem, Area area, AreaDistance areaDistance) const;
  /// One breadth step of the chain search: the items around each of `itemsToSearchFrom` in the
  /// area that are in the grid and not yet in `allItemsFoundSoFar` join both lists.
  void FindAdjacentItems(std::vector<ItemMovement*>& allItemsFoundSoFar, const std::vector<ItemMovement*>& itemsToSearchFrom,
                         std::vector<ItemMovement*>& itemsFound, Area area, AreaDistance areaDistance) const;
  /// A falling copy of the sprite, flying from `pos` to its own position.
  void DropAway(engine::Vector3 pos, float rot, const engine::SpriteRenderer& spriteRenderer);

  /// The unit step an area stands for at the transform's rotation: sides give their direction,
  /// every other area none.
  [[nodiscard]] static engine::Vector2 TranslateItemAreaToVector(Area area, const engine::Transform& transformToUse);

  struct Chain {
    engine::Vector2 direction;
    std::vector<ItemMovement*> items;
  };
  /// The items a cram would shove, nearest first, and the direction they go: what its preview
  /// outlines.
  [[nodiscard]] Chain FindChain(Item2& originItem, Area area, AreaDistance areaDistance, Area directionalOverride) const;
};
