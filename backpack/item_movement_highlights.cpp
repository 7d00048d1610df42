// ItemMovement: the highlights of an item: outlines on the items its effects, modifiers and moves
// reach, the mana lines to the stones it would draw on, and the squares it may move to. Outline
// pieces and movement tiles take the tile of their pattern among their neighbours.
#include <algorithm>

#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/level_up_manager.h"
#include "combat/game_flow_manager.h"
#include "heroes/mana_stone.h"
#include "heroes/special_item.h"
#include "heroes/special_item_cleansing_flame.h"
#include "heroes/specific_condition_to_use.h"
#include "items/item2.h"
#include "items/scripted_trigger.h"
#include "items/value_changer.h"
#include "items/value_changer_ex.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/animated_highlight.h"
#include "presentation/tiler.h"
#include "run/game_manager.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Area = Item2::Area;

namespace {

// White outlines what modifiers and moves reach and is also the colour a square returns to when
// its tint is cleared; yellow outlines trigger areas.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};

// Compares squared distance over all four channels, so a red with rounding error of up to about
// 0.00001 still counts, while a half-transparent red does not.
bool IsRed(Color c) {
  const float dr = c.r - 1, dg = c.g, db = c.b, da = c.a - 1;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// A null item, or one without ItemMovement, is passed over. CreateHighlight drops the item's
// earlier outline first, so an item reached twice shows the colour of the last call.
void Outline(Item2* item, Color color) {
  if (auto* movement = item ? item->gameObject().GetComponent<ItemMovement>() : nullptr) {
    movement->CreateHighlight(color);
  }
}

/// Outlines every other item in the areas whose types share one with `types` and none with
/// `excludedTypes`.
void OutlineInArea(Item2& self, const std::vector<Area>& areas, Item2::AreaDistance distance,
                   const Item2::ItemTypes& types, const Item2::ItemTypes& excludedTypes, Color color) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> grids;
  self.FindItemsAndGridsinArea(items, grids, areas, distance, nullptr, &types);
  for (Item2* found : items) {
    // The item itself is left out because CreateHighlight on it would clear the
    // isShowingHighlights flag that AddHighlights has just set.
    if (found != &self && Item2::ShareItemTypes(found->itemType, types, excludedTypes)) Outline(found, color);
  }
}

void OutlineTriggerArea(Item2& self, const Item2::Trigger& trigger) {
  OutlineInArea(self, trigger.areas, trigger.areaDistance, trigger.types, trigger.excludedTypes, kYellow);
}

/// Draws the mana path from the item to every stone a payment (negative) or refund (positive)
/// of `power` would touch; each stone once per unit, as the payment goes.
void DrawManaLines(ItemMovement& movement, Item2& item, int power, bool reverse) {
  ConnectionManager* connections = ConnectionManager::main;
  GameFlowManager* flow = GameFlowManager::main;
  // Stones come from one manager and paths from the other, so no line is drawn unless both exist.
  if (!connections || !flow) return;
  for (ManaStone* stone : connections->FindManaStonesForItem(item, power)) {
    std::vector<Vector2> path = flow->FindManaPath(item, stone->transform());
    if (!path.empty()) connections->DrawLine(path, reverse, &movement);
  }
}

}  // namespace

// Hides and detaches the child before destroying it, so it leaves its parent's children at once.
// That changes the parent's list, so a caller looping over the children must walk a copy.
void ItemMovement::DiscardChild(engine::Transform& child) {
  child.gameObject().SetActive(false);
  child.SetParent(nullptr);
  engine::Destroy(&child.gameObject());
}

void ItemMovement::AddHighlights() {
  // Set before the early return, so the flag also turns true for a treat or a missing item, for
  // which nothing is drawn.
  isShowingHighlights = true;
  if (!myItem || HasType(*myItem, Item2::ItemType::Treat)) return;
  Item2& item = *myItem;
  // A held item has left the cell index, so its areas would reach nothing: they are searched
  // from the cells it stands on now, which it leaves again afterwards.
  GetGridObject();
  const bool lookFromHere = isDragging && gridObject->gridPositions.empty();
  if (lookFromHere) gridObject->UpdateGridPositions({0, 0});
  ShowReach(item);
  // Undone under the same condition as the update above, so an item that already had grid
  // positions keeps them.
  if (lookFromHere) gridObject->ClearGridPositions();
}

void ItemMovement::ShowReach(Item2& item) {

  for (const auto& combatEffect : item.combatEffects) {
    // An effect without a trigger is skipped whole, its mana lines included.
    if (!combatEffect || !combatEffect->trigger) continue;
    OutlineTriggerArea(item, *combatEffect->trigger);
    const Item2::Effect* effect = combatEffect->effect.get();
    if (effect && effect->type == Item2::Effect::Type::Mana) {
      const int power = engine::Numbers::RoundToInt(effect->value);
      // The sign picks the direction: a value of -2 gives power -2 and a forward line, a value of
      // 2 gives power 2 and a reversed one. Zero counts as a refund.
      DrawManaLines(*this, item, power, power >= 0);
    }
  }
  for (const auto& modifier : item.modifiers) {
    if (!modifier) continue;
    // White comes before the modifier's own trigger, so an item in both areas ends up yellow. It
    // also replaces the yellow left by the combat effects above.
    OutlineInArea(item, modifier->areasToModify, modifier->areaDistance, modifier->typesToModify,
                  modifier->excludedTypes, kWhite);
    if (modifier->trigger) OutlineTriggerArea(item, *modifier->trigger);
  }
  for (const auto& movement : item.movementEffects) {
    if (!movement) continue;
    std::vector<Item2*> items;
    std::vector<GridSquare*> grids;
    // No type list is passed here: a move outlines whatever items its areas hold, apart from the
    // item itself.
    item.FindItemsAndGridsinArea(items, grids, movement->itemsToMove, movement->areaDistance);
    for (Item2* found : items) {
      if (found != &item) Outline(found, kWhite);
    }
  }
  // The cost is positive but is paid, so it is negated: a cost of 3 asks for the stones of power
  // -3.
  const int manaCost = Item2::GetCurrentCost(Item2::Cost::Type::mana, item.costs);
  if (manaCost > 0) DrawManaLines(*this, item, -manaCost, false);

  for (SpecialItem* script : gameObject().GetComponents<SpecialItem>()) script->ShowHighlights();
  if (auto* scripted = GetComponent<ScriptedTrigger>()) scripted->ShowHighlights();
  for (ValueChanger* changer : gameObject().GetComponentsInChildren<ValueChanger>()) changer->AddHighlights();
  for (ValueChangerEx* changer : gameObject().GetComponentsInChildren<ValueChangerEx>()) changer->AddHighlights();

  // Uses the overload without an area, which clears nothing. The one taking an area may call
  // RemoveAllHighlights, which would wipe the outlines and lines drawn above.
  if (item.moveArea != Area::board) ShowSquaresForMovement();
}

// Replaces the item's outline with one piece per cell. With `vecs` the pieces go to those local
// positions; with null the cells are worked out from the item's box colliders.
void ItemMovement::CreateHighlight(Color color, const std::vector<Vector2>* vecs) {
  // Runs before the prefab check, so the old outline goes even when no new one can be built. It
  // also leaves isShowingHighlights false.
  RemoveHighlight();
  if (!itemHighlightBordersParent || !itemHighlightParentPrefab || !itemHighlightPrefab) return;
  itemHighlightBordersParent->gameObject().SetActive(true);
  engine::GameObject* group = engine::Instantiate(*itemHighlightParentPrefab, itemHighlightBordersParent.get());
  group->transform().SetLocalPosition({0, 0, 0});
  group->transform().SetLocalEulerAngles({0, 0, 0});

  // Pieces share the item's sorting order, so their depth offset can set them apart from it.
  const int order = spriteRenderer ? spriteRenderer->sortingOrder : 0;
  auto place = [&](Vector3 local) {
    engine::GameObject* piece = engine::Instantiate(*itemHighlightPrefab, &group->transform());
    piece->transform().SetLocalPosition(local);
    piece->transform().SetLocalEulerAngles({0, 0, 0});
    if (auto* renderer = piece->GetComponent<engine::SpriteRenderer>()) {
      renderer->sortingOrder = order;
      renderer->color = color;
    }
  };
  if (vecs) {
    // A red outline (a refused place) lies level with the item rather than in front of it.
    const float z = IsRed(color) ? 0 : -1;
    for (Vector2 v : *vecs) place({v.x, v.y, z});
  } else {
    for (const engine::BoxCollider2D* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
      const Vector2 size = box->size(), offset = box->offset();
      for (int j = 0; j < size.x; ++j) {
        for (int k = 0; k < size.y; ++k) {
          // Steps through the box from its lower left corner and adds half a cell to reach each
          // centre. A 2 by 1 box with no offset gives x = 0 - 1 + 0.5 = -0.5 and x = 1 - 1 + 0.5 =
          // 0.5, both at y = 0.
          place({offset.x + j - size.x / 2 + 0.5f, offset.y + k - size.y / 2 + 0.5f, -1});
        }
      }
    }
  }
  // A second loop, because a piece's sprite depends on its neighbours and so needs the whole group
  // in place first.
  for (engine::Transform* piece : group->transform().children()) {
    if (auto* highlight = piece->gameObject().GetComponent<AnimatedHighlight>()) {
      highlight->highlightNumber = ChooseSprite(*piece, group->transform());
    }
  }
}

void ItemMovement::RemoveHighlight() {
  isShowingHighlights = false;
  if (itemHighlightBordersParent) {
    // Walks a copy, since DiscardChild removes entries from the parent's own list.
    for (engine::Transform* child : std::vector(itemHighlightBordersParent->children())) DiscardChild(*child);
  }
  // Squares keep their colours during a level-up, and also when there is no LevelUpManager.
  // Otherwise the reset covers the squares of the whole registry, not just those under this item.
  if (LevelUpManager::main && !LevelUpManager::main->levelingUp) {
    for (GridSquare* square : GridSquare::allGrids) {
      if (square->spriteRenderer) square->spriteRenderer->color = kWhite;
    }
  }
}

void ItemMovement::RemoveAllHighlights() {
  if (ConnectionManager::main) ConnectionManager::main->RemoveAllLines();
  Tiler::FadeAllTilers(Tiler::Type::MovementSpace);
  for (ItemMovement* item : allItems) item->RemoveHighlight();
}

void ItemMovement::ResetHighlights() {
  // Must come first: RemoveHighlight clears the showing flag that AddHighlights sets.
  RemoveHighlight();
  AddHighlights();
}

// Clears the highlights of all items before showing tiles, unless this item has the cleansing
// flame script, in which case the existing ones stay. With Area::board it does no more than that
// clearing.
void ItemMovement::ShowSquaresForMovement(Area area) {
  if (!specialItemCleansingFlame) specialItemCleansingFlame = GetComponent<SpecialItemCleansingFlame>();
  if (!specialItemCleansingFlame) RemoveAllHighlights();
  if (area == Area::board || !myItem) return;
  Item2::SetAllItemColors();
  ShowMovementSquares(area);
}

void ItemMovement::ShowSquaresForMovement() {
  if (myItem) ShowMovementSquares(myItem->moveArea);
}

void ItemMovement::ShowMovementSquares(Area area) {
  if (area == Area::board || !myItem) return;
  std::vector<Item2*> items;
  std::vector<GridSquare*> grids;
  // One search fills both lists: the squares become candidate tiles, the items feed the use
  // conditions below.
  myItem->FindItemsAndGridsinArea(items, grids, {area}, myItem->moveDistance);
  const bool overOthers = myItem->CheckForStatusEffect(Item2::ItemStatusEffect::Type::canBePlayedOverOtherItems) ||
                          myItem->mustBePlacedOnItemTypeInCombat != Item2::ItemType::Grid;
  // Judged once against all items found in the area, so the answer holds for every square alike.
  const bool conditionsAccept = SpecificConditionToUse::CanBePlayedOnSpaceWithTheseItems(
      gameObject().GetComponentsInChildren<SpecificConditionToUse>(), items);
  // A square the use conditions accept is listed once more, whatever it holds.
  std::vector<Vector2> points;
  for (const GridSquare* square : grids) {
    const Vector2 at = square->transform().localPosition();
    if (!square->containsItem || overOthers) points.push_back(at);
    if (conditionsAccept) points.push_back(at);
  }
  if (GameManager::main && GameManager::main->highlightAreaForValidMovement) {
    ShowSquares(points, *GameManager::main->highlightAreaForValidMovement, myItem->lastParentInventoryGrid.get());
  }
}

void ItemMovement::ShowSquares(const std::vector<Vector2>& vecs, const engine::GameObject& gameObjectToSpawn,
                               engine::Transform* gridParents) {
  // Without a parent the tiles go under the object tagged GridParent, and with none of those they
  // are created without a parent. The positions are local, so they mean something only under the
  // grid they were read from.
  if (!gridParents) {
    engine::GameObject* bag = engine::GameObject::FindWithTag("GridParent");
    gridParents = bag ? &bag->transform() : nullptr;
  }
  auto listed = [&](Vector2 p) { return std::find(vecs.begin(), vecs.end(), p) != vecs.end(); };
  for (Vector2 v : vecs) {
    engine::GameObject* tile = engine::Instantiate(gameObjectToSpawn, gridParents);
    tile->transform().SetLocalPosition({v.x, v.y, -3});
    if (auto* tiler = tile->GetComponent<Tiler>()) {
      // Neighbours are looked up one unit away in the list itself. For (0,0), (1,0), (2,0) the
      // left end has only a right neighbour and takes tile 2, the middle has both and takes 5, the
      // right end takes 3. A position listed twice gets a tile for each entry.
      tiler->SetTile(GetTileNumber(listed(v + Vector2{0, 1}), listed(v + Vector2{0, -1}), listed(v + Vector2{-1, 0}),
                                   listed(v + Vector2{1, 0})));
    }
  }
}

// Finds the neighbours among the pieces under `parent`, so it must run after they are all placed.
// Depth is dropped from the position.
int ItemMovement::ChooseSprite(const engine::Transform& t, const engine::Transform& parent) {
  const Vector2 at = t.localPosition();
  return GetTileNumber(BlockHere(at + Vector2{0, 1}, parent), BlockHere(at + Vector2{0, -1}, parent),
                       BlockHere(at + Vector2{-1, 0}, parent), BlockHere(at + Vector2{1, 0}, parent));
}

// Outline pieces and movement tiles share this numbering, so a change to the table affects both.
int ItemMovement::GetTileNumber(bool up, bool down, bool left, bool right) {
  // Indexed by the pattern's bits: up 8, down 4, left 2, right 1.
  static constexpr int kTiles[16] = {15, 2, 3, 5, 1, 7, 8, 11, 0, 6, 9, 13, 4, 10, 12, 14};
  // Up and left give 8 + 2 = 10, hence tile 9. No neighbour gives index 0 and tile 15; all four
  // give index 15 and tile 14.
  return kTiles[(up ? 8 : 0) | (down ? 4 : 0) | (left ? 2 : 0) | (right ? 1 : 0)];
}
