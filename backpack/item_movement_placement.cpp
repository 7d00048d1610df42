// ItemMovement: where an item may lie. Its size in cells, the lattice a carried item snaps to,
// the play area it is kept in, what it would cover at a place, and the drop's placement rules
// with the push-aside of the items it covers.
#include <algorithm>
#include <cmath>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "heroes/special_item.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

using engine::Vector2;
using engine::Vector3;
using engine::Numbers::RoundHalfEven;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Phase = GameManager::InventoryPhase;

namespace {

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

float NormalisedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// A quarter turn of 90 or 270 degrees stands the shape on its side.
bool IsSideways(float degrees) {
  const float a = NormalisedAngle(degrees);
  return std::abs(a - 90) < 0.5f || std::abs(a - 270) < 0.5f;
}

// Without a running game the phase counts as open, which also means a Carving is refused below.
Phase CurrentPhase() { return GameManager::main ? GameManager::main->inventoryPhase : Phase::open; }

}  // namespace

void ItemMovement::RefreshColliders() {
  boxCollider2Ds.clear();
  for (engine::BoxCollider2D* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
    boxCollider2Ds.emplace_back(box);
  }
}

int ItemMovement::GetSpacesNeededStatic(const engine::GameObject& templateObject) {
  int cells = 0;
  // Templates live outside the scene, inactive: their colliders count all the same.
  for (engine::BoxCollider2D* box : templateObject.GetComponentsInChildren<engine::BoxCollider2D>(true)) {
    // Each side is rounded by itself, so 1.9 by 0.95 counts as 2 by 1, two cells. The boxes are
    // summed, so any that overlapped would count twice.
    cells += engine::Numbers::RoundToInt(box->size().x) * engine::Numbers::RoundToInt(box->size().y);
  }
  return cells;
}

void ItemMovement::SetSize() {
  float minX = 999, minY = 999, maxX = -999, maxY = -999;
  for (const auto& box : boxCollider2Ds) {
    if (!box) continue;
    const Vector2 half = box->size() / 2, at = box->offset();
    minX = std::min(minX, at.x - half.x);
    minY = std::min(minY, at.y - half.y);
    maxX = std::max(maxX, at.x + half.x);
    maxY = std::max(maxY, at.y + half.y);
  }
  size = {maxX + std::abs(minX), maxY + std::abs(minY)};
}

Vector2 ItemMovement::RoundPosition(Vector2 newPos) {
  // Asking for a position also changes the item: its rotation is set to the nearest quarter turn
  // first, because the turn decides which side is the width.
  const float z = RoundHalfEven(transform().eulerAngles().z / 90) * 90;
  transform().SetEulerAngles({0, 0, z});
  const bool sideways = IsSideways(z);
  const int vertical = engine::Numbers::RoundToInt(sideways ? size.x : size.y);
  const int horizontal = engine::Numbers::RoundToInt(sideways ? size.y : size.x);
  // Odd extents stand on whole coordinates, even ones on halves, as the cell index snaps them.
  auto onLattice = [](float v, int extent) { return extent % 2 != 0 ? RoundHalfEven(v) : RoundHalfEven(v - 0.5f) + 0.5f; };
  // At x 3.3 a width of 3 gives 3, while a width of 2 gives round(2.8) + 0.5 = 3.5, the line
  // between two cells.
  return {onLattice(newPos.x, horizontal), onLattice(newPos.y, vertical)};
}

Vector2 ItemMovement::LimitPosition(Vector2 pos) {
  if (!GameManager::main || !GameManager::main->upperLeft) return pos;
  const Vector3 u = GameManager::main->upperLeft->position();
  const Vector3 p = transform().parent() ? transform().parent()->position() : Vector3{};
  const bool sideways = IsSideways(transform().eulerAngles().z);
  // Nine tenths of the size are used, so an item may hang slightly over the limits. A height of 2
  // gives v = 1.8 and, with the parent at y 0, a lower limit of 0.9 - 0.5 - 7.65 = -7.25.
  const float v = 0.9f * (sideways ? size.x : size.y), h = 0.9f * (sideways ? size.y : size.x);

  const float lowerY = p.y + v / 2 - 0.5f - 7.65f, upperY = p.y + u.y - v / 2 - 2.3f - 1;
  // y is settled before x, since the right limit depends on the height: with v = 1.8 it moves in
  // by 2.3 from y = 1.4 upwards.
  const float y = pos.y < lowerY ? lowerY : std::min(pos.y, upperY);
  const float leftX = p.x + u.x + h / 2, rightX = p.x - u.x - h / 2;
  // The top right corner holds the battle buttons.
  const float rightLimit = y >= 2.3f - v / 2 ? rightX - 2.3f : rightX;
  const float x = pos.x < leftX ? leftX : std::min(pos.x, rightLimit);
  return {x, y};
}

// Answers from the grid's cell index, where TestAtPositionOutOfGrid asks the physics. The
// colliders are refreshed first, and the scale and the unnamed flags have no effect here.
void ItemMovement::TestAtPosition(Vector2 position, Objects& grids, Objects& items, float, bool, bool considerPouches,
                                  bool) {
  GetGridObject();
  RefreshColliders();
  grids.clear();
  items.clear();
  for (GridObject* entry : GridObject::GetItemsAtPosition(gridObject->GetGridPositionsAtPosition(position))) {
    // The item may still be registered at the place it is tested for, and must not block itself.
    if (entry == gridObject.get()) continue;
    if (entry->type == GridObject::Type::item) {
      if (Item2* item = entry->GetComponent<Item2>()) items.push_back(&item->gameObject());
    } else if (entry->type == GridObject::Type::grid) {
      const GridSquare* square = entry->GetComponent<GridSquare>();
      if (!considerPouches && square && square->isPouch) continue;
      grids.push_back(&entry->gameObject());
    }
  }
  if (considerPouches) {
    bool inPouchHere = false;
    grids = GridSquare::ConsiderIfHoveringInPouch(grids, inPouchHere);
    // Over an open pouch only its members count: the backpack items under its window do not.
    if (inPouchHere) items = ItemPouch::FindItemsInPouches(items);
  }
}

void ItemMovement::TestAtPositionOutOfGrid(Vector2 position, Objects& grids, Objects& items, float scale,
                                           bool findOutOfGrid, bool considerPouches, bool ignorePouchSpaces) {
  RefreshColliders();
  grids.clear();
  items.clear();
  const Vector3 former = transform().position();
  // The box centres come from the live transforms, so the item is moved to the tested place for
  // the query and put back right after it. An early return in between would leave it there.
  transform().SetPosition({position.x, position.y, 0});

  std::vector<engine::Collider2D*> hits;
  const Vector3 worldScale = transform().lossyScale();
  for (const auto& box : boxCollider2Ds) {
    if (!box) continue;
    const Vector2 centre = box->transform().TransformPoint({box->offset().x, box->offset().y, 0});
    // Boxes are cut to 98 percent so that neighbours touching along an edge do not count as
    // covered: a side of 1 is tested as 0.98.
    const Vector2 extent{box->size().x * 0.98f * scale * worldScale.x, box->size().y * 0.98f * scale * worldScale.y};
    for (engine::Collider2D* hit : engine::Physics2D::OverlapBoxAll(centre, extent, transform().eulerAngles().z)) {
      if (std::find(hits.begin(), hits.end(), hit) == hits.end()) hits.push_back(hit);
    }
  }
  transform().SetPosition(former);

  for (engine::Collider2D* hit : hits) {
    engine::GameObject& object = hit->gameObject();
    if (dynamic_cast<engine::CircleCollider2D*>(hit) || &object == &gameObject()) continue;
    if (object.tag == "GridSquare") {
      const GridSquare* square = object.GetComponent<GridSquare>();
      if (!(ignorePouchSpaces && square && square->isPouch)) grids.push_back(&object);
    } else if (object.tag == "Item") {
      // The collider may sit on a child, so the item is looked up through its parents; the checks
      // below then drop the item's own parts and items already listed.
      Item2* item = object.GetComponentInParent<Item2>();
      if (!item || &item->gameObject() == &gameObject()) continue;
      if (std::find(items.begin(), items.end(), &item->gameObject()) != items.end()) continue;
      const ItemMovement* movement = item->GetComponent<ItemMovement>();
      if (movement && (findOutOfGrid || movement->inGrid)) items.push_back(&item->gameObject());
    }
  }
  if (considerPouches) {
    bool inPouchHere = false;
    grids = GridSquare::ConsiderIfHoveringInPouch(grids, inPouchHere);
  }
}

// `pos` is in the parent's local space. A child 0.25 off on both axes still counts as standing
// there, one 0.4 off on either axis does not.
bool ItemMovement::BlockHere(Vector2 pos, const engine::Transform& parent) {
  return std::any_of(parent.children().begin(), parent.children().end(), [&](const engine::Transform* child) {
    const Vector3 at = child->localPosition();
    return std::abs(at.x - pos.x) < 0.3f && std::abs(at.y - pos.y) < 0.3f;
  });
}

// Picks the border tile nearest to the item's own position. When two tiles are equally near, as
// around the middle of an item two cells wide, the first one wins; without tiles the item's
// position is returned.
Vector2 ItemMovement::FindCenterCollider() const {
  Vector2 best = transform().position();
  if (!itemBackgroundBordersParent) return best;
  float bestDistance = 99;
  for (const engine::Transform* tile : itemBackgroundBordersParent->children()) {
    const float d = Vector3::Distance(tile->position(), transform().position());
    if (d < bestDistance) {
      bestDistance = d;
      best = tile->position();
    }
  }
  return best;
}

// Any one of the four conditions is enough, and the allowance is only read here, not reduced. A
// missing item or game manager ends in the refusal.
bool ItemMovement::CanBeTakenFromLimitedItemGet() {
  if (myItem && GameManager::main &&
      (!returnsToOutOfInventoryPosition || myItem->isOwned || inGrid || GameManager::main->numOfItemsAllowedToTake > 0)) {
    return true;
  }
  if (PopUpManager::main && LangaugeManager::main) PopUpManager::main->CreatePopUp(LangaugeManager::main->GetTextByKey("gm9"));
  return false;
}

std::string ItemMovement::Text(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

void ItemMovement::Refuse(const char* key, bool shake) { RefuseSaying(Text(key), shake); }

void ItemMovement::RefuseSaying(const std::string& text, bool shake) {
  if (SoundManager::main) SoundManager::main->PlaySFX("negative");
  if (GameManager::main) GameManager::main->CreatePopUp(text);
  if (shake) StartCoroutine(Shake());
}

void ItemMovement::SendBack() {
  RemoveFromGrid();
  MoveOutOfGrid(true, true);
}

// Nothing is returned: success is read from the item's inGrid, as PushCoveredItemsAside does after
// each try. Depth 0 is the item being dropped, higher depths are items it pushes away. The
// refusals come before the accepted part, so the grid entry is made only once the rules have
// passed.
void ItemMovement::IsAcceptablePlacement(ItemMovement& it, Vector3 startPosition, Vector3 endPosition,
                                         bool displayReasonWhyNot, int recursionNumber) {
  if (!it.myItem) it.myItem = it.GetComponent<Item2>();
  it.GetGridObject();
  if (!it.myItem || !it.gridObject) return;
  Item2& item = *it.myItem;

  if (recursionNumber == 0) itemsThatCannotBeSwappedAgain.clear();
  if (std::find(itemsThatCannotBeSwappedAgain.begin(), itemsThatCannotBeSwappedAgain.end(), &it) ==
      itemsThatCannotBeSwappedAgain.end()) {
    itemsThatCannotBeSwappedAgain.push_back(&it);
  }

  // What the item would cover: its own play space, ghostly items kept, no duct-tape chains.
  const int need = it.GetSpacesNeeded();
  it.transform().SetPosition(endPosition);
  it.gridObject->SnapToGrid();
  std::vector<Item2*> coveredItems;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(coveredItems, squares, {Item2::Area::myPlaySpace}, Item2::AreaDistance::all, nullptr,
                               nullptr, nullptr, false, false, false);
  // The item was put on the target cells only for the query. A pushed item also returns to its
  // start, so the next place is tried from there; the dropped one stays at the target.
  it.gridObject->ClearGridPositions();
  if (recursionNumber != 0) it.transform().SetPosition(startPosition);
  std::erase(coveredItems, &item);

  if (squares.empty()) {
    it.MoveOutOfGrid(false, true);
    return;
  }
  // A pushed item only goes to free cells.
  if (recursionNumber > 0 && !coveredItems.empty()) return;

  // Every refusal below ends the placement; with `displayReasonWhyNot` off it is silent and
  // leaves the item where it is.
  auto refuse = [&](const char* key) {
    if (!displayReasonWhyNot) return;
    if (key) it.Refuse(key, false);
    it.SendBack();
  };

  // A special item may veto the place, as a count mismatch does: silently.
  const auto scripts = it.gameObject().GetComponents<SpecialItem>();
  const bool vetoed = std::any_of(scripts.begin(), scripts.end(),
                                  [&](SpecialItem* script) { return !script->ConsiderPlacement(endPosition); });
  // A 2 by 2 item needs 4 squares; over the edge it finds fewer and is turned down without a
  // message.
  if (int(squares.size()) != need || vetoed) return refuse(nullptr);
  if (const auto locked = std::find_if(coveredItems.begin(), coveredItems.end(), [](Item2* c) { return c->IsLocked(); });
      locked != coveredItems.end()) {
    if (displayReasonWhyNot) {
      if (ItemMovement* lockedMovement = (*locked)->GetComponent<ItemMovement>()) {
        lockedMovement->StartCoroutine(lockedMovement->Shake());
      }
    }
    return refuse("gm32");
  }
  if (item.CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems)) {
    if (std::any_of(coveredItems.begin(), coveredItems.end(),
                    [](Item2* c) { return c->CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems); })) {
      return refuse("gm36");
    }
    coveredItems.clear();  // it lies over them and nobody is pushed
  }
  GameManager* run = GameManager::main;
  if (run && run->inventoryPhase == Phase::specialReorganization &&
      std::any_of(run->itemsForSpecialReorganization.begin(), run->itemsForSpecialReorganization.end(),
                  [&](const auto& o) { return o.get() == &it.gameObject(); })) {
    // One square inside an allowed area is enough, measured against the item's present grid or its
    // last one.
    const bool inAllowedArea = std::any_of(squares.begin(), squares.end(), [&](GridSquare* square) {
      const Vector2 local = square->transform().localPosition();
      return run->AreasForSpecialReorganizationIncludes(local, item.parentInventoryGrid.get()) ||
             run->AreasForSpecialReorganizationIncludes(local, item.lastParentInventoryGrid.get());
    });
    if (!inAllowedArea) return refuse("gm34");
  }

  Objects squareObjects;
  for (GridSquare* square : squares) squareObjects.push_back(&square->gameObject());
  ItemPouch* pouch = nullptr;
  const int pouchSquares = GridSquare::IsPouchSquareInList(squareObjects, pouch);
  // A pet's pouch holds treats only; a pouch holds no pouch, nothing it does not accept, nothing
  // played over other items and nothing the run must keep.
  if (pouch && pouch->petItem && !HasType(item, Item2::ItemType::Treat)) return refuse("gmPetBags");
  if (pouchSquares >= 1 && it.GetComponent<ItemPouch>()) return refuse("gm34");
  // An empty list of allowed types means the pouch takes everything that passes the other rules.
  if (pouch && !pouch->allowedTypes.empty() && !Item2::ShareItemTypes(item.itemType, pouch->allowedTypes)) {
    return refuse("gm34");
  }
  if (pouch && item.CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems)) return refuse("gm34");
  if (pouch && RunTypeManager::CheckIfAssignedItemIsInProperty(RunType::RunProperty::Type::mustKeep, &it.gameObject())) {
    return refuse("gm34");
  }

  const engine::Transform* firstParent = squares.front()->transform().parent();
  if (firstParent && firstParent->gameObject().tag == "PetGridParent" &&
      (HasType(item, Item2::ItemType::Pet) || item.CheckForStatusEffect(ItemStatus::canOnlyBeHeldByZuvizuvu))) {
    return refuse("gm54");
  }
  if (HasType(item, Item2::ItemType::Carving) && CurrentPhase() != Phase::locked) return refuse("gm36");

  std::vector<ItemMovement*> covered;
  for (Item2* c : coveredItems) {
    ItemMovement* cm = c->GetComponent<ItemMovement>();
    if (!cm) continue;
    // In this mode the items underneath are moved by their own method and stay out of `covered`,
    // so PushCoveredItemsAside does not handle them.
    if (run && run->inSpecialReorg && run->inventoryPhase != Phase::open) {
      cm->MoveAwayFromCurse(it);
      continue;
    }
    if (std::find(itemsThatCannotBeSwappedAgain.begin(), itemsThatCannotBeSwappedAgain.end(), cm) !=
        itemsThatCannotBeSwappedAgain.end()) {
      if (displayReasonWhyNot) it.SendBack();
      return;
    }
    covered.push_back(cm);
  }

  // Accepted.
  it.StopAllCoroutines();
  it.isTransiting = false;
  it.isDragging = false;
  it.pauseTime = 0.3f;
  it.transform().SetPosition(endPosition);
  Vector3 local = it.transform().localPosition();
  it.transform().SetLocalPosition({local.x, local.y, 0});
  // The item takes its cells before the covered ones are pushed, so a pushed item finds it there
  // and does not choose a place on top of it.
  it.AddToGrid(pouch == nullptr);
  // Set after the item has moved, because the preview is its child; the glide of a pushed item
  // starts from here.
  if (it.mousePreview) it.mousePreview->SetPosition(startPosition);
  if (recursionNumber > 0) it.StartCoroutine(it.MoveOverTime(12));
  if (run) run->itemsReplacedBySpecialReorgItem.clear();

  it.PushCoveredItemsAside(covered, startPosition, endPosition, recursionNumber);
}

void ItemMovement::PushCoveredItemsAside(std::vector<ItemMovement*>& covered, Vector3 startPosition,
                                         Vector3 endPosition, int recursionNumber) {
  // The drop's movement in whole cells. Zero on both axes means the item was put back where it
  // came from, and then no swap is tried.
  const Vector2 delta{RoundHalfEven(endPosition.x - startPosition.x), RoundHalfEven(endPosition.y - startPosition.y)};
  auto rounded = [](Vector2 v) { return Vector2{RoundHalfEven(v.x), RoundHalfEven(v.y)}; };
  static constexpr Vector2 kSides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

  for (ItemMovement* c : covered) {
    c->RemoveFromGrid();
    // The trip out starts before a place is known; an accepted place cancels it, since
    // IsAcceptablePlacement stops the item's coroutines.
    c->MoveOutOfGrid(true, false);
    if (recursionNumber > 3 || delta == Vector2{} || CurrentPhase() == Phase::specialReorganization || c->inPouch ||
        inPouch) {
      continue;  // on its way to the floor
    }
    const Vector3 p = c->transform().position();
    const Vector2 p2 = p;
    // Where it would be had it changed places with the dropped item, then near there, then near itself.
    std::vector<Vector2> places{p2 - delta, rounded(p2 - delta / 2), rounded(p2 - delta * 2)};
    // For a drop moved by (3,0) and a covered item at (3,1), the first three places are (0,1),
    // then (2,1), as 1.5 rounds to the even 2, then (-3,1). With four neighbours of the first
    // place and four of its own, eleven are tried at most.
    for (Vector2 side : kSides) places.push_back(p2 - delta + side);
    for (Vector2 side : kSides) places.push_back(p2 + side);
    for (Vector2 place : places) {
      IsAcceptablePlacement(*c, p, {place.x, place.y, p.z}, true, recursionNumber + 1);
      // The first accepted place wins, so the order of the list is the order of preference.
      if (c->inGrid) break;
    }
    if (!c->inGrid) c->SendBack();
  }
}
