// The area search: the areas an item's rules name, turned into the items and squares they reach.
#include "items/area_search.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/pocket_manager.h"
#include "combat/game_flow_manager.h"
#include "heroes/carving.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"

using engine::Vector2;
using engine::Vector2Int;
using Area = Item2::Area;
using AreaDistance = Item2::AreaDistance;
using ItemType = Item2::ItemType;
using ItemTypes = Item2::ItemTypes;
using ItemStatus = Item2::ItemStatusEffect::Type;

namespace {

// Bounds both the cells a line walks and the item positions measured along it.
constexpr int kLineLength = 15;

bool Has(const std::vector<Area>& areas, Area area) { return std::find(areas.begin(), areas.end(), area) != areas.end(); }

// A range test on the enum: the rotational areas must stay next to each other, from rowThenColumn
// to topRotational. One added between them also needs a row in the table of TranslateArea.
bool IsRotational(Area area) { return area >= Area::rowThenColumn && area <= Area::topRotational; }

// Every search takes a new mark; a search is done listing squares before a nested one starts.
uint64_t lastSquareMark = 0;

// Scratch for the searches in progress: duct-tape chains nest searches, each takes its own.
class ScratchPool {
 public:
  // Hands out the scratch for the current nesting depth, creating it the first time that depth is
  // reached. Clearing happens here and not on release, so the vectors keep their capacity from
  // search to search.
  AreaSearch::Scratch& Acquire() {
    // Held through unique_ptr because an outer search keeps a reference to its scratch while a
    // nested one may grow the pool; moving the pointers leaves the scratches where they are.
    if (depth_ == pool_.size()) pool_.push_back(std::make_unique<AreaSearch::Scratch>());
    AreaSearch::Scratch& scratch = *pool_[depth_++];
    scratch.seenItems.Clear();
    scratch.ownSquares.clear();
    scratch.cellOrigins.clear();
    scratch.candidates.clear();
    return scratch;
  }
  // Works as a stack: the search that acquired last must release first. Nested AreaSearch objects
  // do so by being destroyed in reverse order.
  void Release() { --depth_; }

 private:
  std::vector<std::unique_ptr<AreaSearch::Scratch>> pool_;
  size_t depth_ = 0;
};

ScratchPool& Pool() {
  static ScratchPool pool;  // main thread only, like every search
  return pool;
}

// Drops the repeats a list holds already, keeping first occurrences, and remembers the rest.
template <class T>
void Seed(std::vector<T*>& list, PointerSet& seen) {
  // Insert reports false for a pointer already in the set. A list of A, B, A becomes A, B, and
  // both are then known to the search.
  std::erase_if(list, [&](T* entry) { return !seen.Insert(entry); });
}

// Looks only at entries of type grid, so an item lying on the cell is not mistaken for its square;
// null where the cell has no square.
GridSquare* SquareUnder(Vector2 at) {
  for (GridObject* entry : GridObject::ObjectsAtCell(GridObject::WorldToCell(at))) {
    if (entry->type != GridObject::Type::grid) continue;
    if (GridSquare* square = entry->OwningSquare()) return square;
  }
  return nullptr;
}

// Null when there is no PocketManager, no square at the point or no pocket for that square.
// Callers treat these cases alike.
PocketManager::Pocket* PocketAt(Vector2 at) {
  if (!PocketManager::main) return nullptr;
  GridSquare* square = SquareUnder(at);
  return square ? PocketManager::main->FindPocketForThisGrid(square) : nullptr;
}

bool InGrid(const Item2* item) {
  const ItemMovement* movement = item->itemMovement;
  return movement && movement->inGrid;
}

}  // namespace

// ---- PointerSet ----

void PointerSet::Clear() {
  // Raising the stamp empties the set at once, since a slot counts as filled only while its stamp
  // equals the set's. The slots need to be visited only when the counter wraps to 0.
  if (++stamp_ == 0) {  // the stamps wrapped: forget them all once
    for (Slot& s : slots_) s.stamp = 0;
    stamp_ = 1;
  }
  count_ = 0;
}

// Probes from the key's home slot until it meets the key or a slot with an old stamp. The table
// therefore has to keep at least one unfilled slot, or a search for a missing key would never end.
bool PointerSet::Contains(const void* p) const {
  if (slots_.empty()) return false;
  // Works as a wrap-around because the size is a power of two: with 256 slots the mask is 255, and
  // index 255 is followed by 0.
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(p);; i = (i + 1) & mask) {
    if (slots_[i].stamp != stamp_) return false;
    if (slots_[i].key == p) return true;
  }
}

void PointerSet::Grow() {
  // The live keys are copied out before assign wipes the slots. They are inserted again rather
  // than moved, because the new size changes where each one belongs.
  std::vector<const void*> live;
  for (const Slot& s : slots_) {
    if (s.stamp == stamp_) live.push_back(s.key);
  }
  // Starts at 256 slots and doubles from there, which keeps the size a power of two as the mask
  // requires.
  slots_.assign(std::max<size_t>(256, slots_.size() * 2), Slot{});
  // For 256 slots this is 64 - 8 = 56: a 64-bit value shifted right by 56 lies between 0 and 255,
  // a valid slot index.
  shift_ = 64 - std::countr_zero(slots_.size());
  stamp_ = 1;
  count_ = 0;
  for (const void* p : live) Insert(p);
}

// ---- the search ----

AreaSearch::AreaSearch(Item2& searcher, std::vector<Item2*>& items, std::vector<GridSquare*>& grids)
    : searcher_(searcher),
      items_(items),
      grids_(grids),
      scratch_(Pool().Acquire()),
      squareMark_(++lastSquareMark),
      cellOf_(GridObject::CurrentCellMapping()) {
  // One step is as long as the searcher's scale, and a negative scale mirrors it: with x at -1,
  // "right" points to the left. Rotation plays no part here; TranslateArea deals with it.
  const engine::Vector3 scale = searcher.transform().localScale();
  right_ = {scale.x, 0};
  up_ = {0, scale.y};
  // What the lists held before counts as found.
  Seed(items_, scratch_.seenItems);
  // Marking the squares the caller passed in removes repeats and also keeps the search from adding
  // them a second time.
  std::erase_if(grids_, [&](GridSquare* square) { return !Mark(square); });
}

AreaSearch::~AreaSearch() { Pool().Release(); }

// The mark sits on the square itself, so finding repeats takes no lookup. A nested search
// overwrites it with its own number, after which this search could no longer tell which squares it
// has listed.
inline bool AreaSearch::Mark(GridSquare* square) const {
  if (square->areaSearchMark_ == squareMark_) return false;
  square->areaSearchMark_ = squareMark_;
  return true;
}

// Sets the filter for everything added afterwards. Until it is called the filter is off, which is
// how TestInLine gets a line without reach limits.
void AreaSearch::SetReach(const std::vector<Area>& callerAreas, const std::vector<Area>& areas, bool allowGhostly) {
  reach_.active = true;
  reach_.keepGhosts = !allowGhostly || Has(areas, Area::comboTarget) || Has(callerAreas, Area::self) ||
                      searcher_.gameObject().name.find("Spectral Orb") != std::string::npos;
  // This lifts the grid, pouch and parent tests for items; squares remain bound to the searcher's
  // grids.
  reach_.anywhere = Has(callerAreas, Area::AnythingEvenOutOfGrid);
  reach_.searcherInPouch = searcher_.itemMovement && searcher_.itemMovement->inPouch;
  // Playing over its own cells puts the squares under the item in its reach.
  reach_.dropOwnSquares = !searcher_.destroyed && !Has(callerAreas, Area::myPlaySpace);
  // Both the present and the last parent grid count, so an item that has just left its grid still
  // reaches what lies in it.
  reach_.grid = searcher_.parentInventoryGrid;
  reach_.lastGrid = searcher_.lastParentInventoryGrid;
}

// The tests run in a fixed order: the ghostly test comes before the "anywhere" shortcut, so
// leaving ghostly items out holds there too. The searcher itself skips the ghostly, grid and pouch
// tests.
inline bool AreaSearch::Reaches(const Item2* item) const {
  if (!reach_.active) return true;
  if (item == &searcher_) {
    if (reach_.anywhere) return true;
  } else {
    if (!reach_.keepGhosts && item->CheckForStatusEffect(ItemStatus::ghostly)) return false;
    if (reach_.anywhere) return true;
    const ItemMovement* movement = item->itemMovement;
    if (!movement || !movement->inGrid || (movement->inPouch && !reach_.searcherInPouch)) return false;
  }
  // An item with no parent grid passes; any other must share the searcher's present or last one.
  const engine::Transform* itemGrid = item->parentInventoryGrid;
  return !itemGrid || itemGrid == reach_.grid || itemGrid == reach_.lastGrid;
}

// Has no "anywhere" shortcut: even for AnythingEvenOutOfGrid a square must hang under one of the
// searcher's two grids.
inline bool AreaSearch::Reaches(const GridSquare* square) const {
  if (!reach_.active) return true;
  const engine::Transform* hangsUnder = square->HangsUnder();
  return hangsUnder == reach_.grid || hangsUnder == reach_.lastGrid;
}

inline void AreaSearch::AddItem(Item2* item) {
  // Something left out once stays out: its set entry saves testing it again.
  if (scratch_.seenItems.Insert(item) && Reaches(item)) items_.push_back(item);
}

inline void AreaSearch::AddSquare(GridSquare* square) {
  // Marked before it is tested, so a square out of reach is turned down once and not looked at
  // again.
  if (Mark(square) && Reaches(square)) grids_.push_back(square);
}

void AreaSearch::Run(const std::vector<Area>& callerAreas, AreaDistance areaDistance,
                     std::vector<Item2*>& connectingItems, const ItemTypes& validTypes, bool allowGhostly,
                     bool allowConnectingItems) {
  // Playing over other items reaches the cells underneath as well.
  std::vector<Area> withPlaySpace;
  if (searcher_.CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems) && Has(callerAreas, Area::adjacent)) {
    withPlaySpace = callerAreas;
    withPlaySpace.push_back(Area::myPlaySpace);
  }
  // The caller's list is copied only when myPlaySpace has to be added; otherwise it is used as it
  // is.
  const std::vector<Area>& areas = withPlaySpace.empty() ? callerAreas : withPlaySpace;
  // The per-cell areas all start from these squares. An item standing on none has no origins, and
  // only the areas handled after the cell loop, such as self or board, can still find anything.
  SquaresUnderItem(searcher_, scratch_.ownSquares);
  for (GridSquare* square : scratch_.ownSquares) scratch_.cellOrigins.push_back(square->gameObject().transform().position());
  // The caller's own areas go in beside the widened list: myPlaySpace added above lets the search
  // find items underneath, but only a caller that named it gets the squares under the item.
  SetReach(callerAreas, areas, allowGhostly);
  // What the lists held before is kept to the same reach as what the search adds.
  const auto& own = scratch_.ownSquares;
  auto isOwn = [&](GridSquare* square) { return std::find(own.begin(), own.end(), square) != own.end(); };
  std::erase_if(items_, [&](Item2* item) { return !Reaches(item); });
  std::erase_if(grids_, [&](GridSquare* square) { return !Reaches(square) || (reach_.dropOwnSquares && isOwn(square)); });
  // The squares under the item are not part of its reach: marked as listed, they never are.
  if (reach_.dropOwnSquares) {
    // AddSquare refuses a marked square, so this one pass keeps them out of every area searched
    // below.
    for (GridSquare* square : own) Mark(square);
  }

  for (Area area : areas) {
    // Rotational areas are turned into fixed ones first, since SearchArea has no case for them.
    SearchArea(IsRotational(area) ? Item2::TranslateArea(area, searcher_.transform()) : area, areaDistance, validTypes);
  }


  if (allowConnectingItems) {
    // Duct tape passes the reach on: a taped item in reach adds its own neighbours, in chain.
    for (;;) {
      // The search starts over after each tape because the nested call changes items_ and would
      // invalidate an iterator. It ends because each pass records one more tape in
      // connectingItems, and recorded ones are skipped.
      auto taped = std::find_if(items_.begin(), items_.end(), [&](Item2* item) {
        return item != &searcher_ && item->CheckForStatusEffect(ItemStatus::ductTape) &&
               std::find(connectingItems.begin(), connectingItems.end(), item) == connectingItems.end();
      });
      if (taped == items_.end()) break;
      Item2* tape = *taped;
      // Recorded before the nested search, which shares this list. Two tapes lying side by side
      // would otherwise search each other without end.
      connectingItems.push_back(tape);
      // The tape searches with its own reach into the same lists, so it also filters what they
      // already hold. By now this search has finished its own areas, as the nested one overwrites
      // the marks on the squares.
      tape->FindItemsAndGridsinArea(items_, grids_, {Area::adjacent}, AreaDistance::adjacent, &connectingItems,
                                    nullptr, nullptr, true, false, true);
      // The nested search removes its own searcher at its end, so the tape has to be put back. It
      // is still listed if that call returned early, hence the test.
      if (std::find(items_.begin(), items_.end(), tape) == items_.end()) items_.push_back(tape);
    }
  }

  // Done last because the searcher may enter the list late, for instance as the neighbour of a
  // taped item. It stays when the caller asked for self or a combo target is among the areas.
  if (!Has(callerAreas, Area::self) && !Has(areas, Area::comboTarget)) std::erase(items_, &searcher_);
}

// Areas that depend on position run once for each cell the item covers; the repeats this brings
// are caught by AddItem and AddSquare. Areas independent of the cells follow in the second switch.
void AreaSearch::SearchArea(Area area, AreaDistance distance, const ItemTypes& validTypes) {
  const Vector2 up = up_, down = -up_, left = -right_, right = right_;
  // At adjacent distance the directional areas look at a single cell; any other distance hands
  // them to Line.
  const bool oneStep = distance == AreaDistance::adjacent;
  for (Vector2 at : scratch_.cellOrigins) {
    switch (area) {
      case Area::adjacent:
        for (Vector2 step : {up, down, left, right}) Neighbour(at + step);
        break;
      case Area::diagonal:
        for (Vector2 step : {up + left, down + left, up + right, down + right}) Neighbour(at + step);
        break;
      case Area::top:
        // The line starts at the item's own cell, not the next one, so it meets the searcher
        // first. For closest, Line skips it; for all, Run removes it at the end.
        oneStep ? Neighbour(at + up) : Line(at, up, distance, &validTypes, nullptr);
        break;
      case Area::bottom:
        oneStep ? Neighbour(at + down) : Line(at, down, distance, &validTypes, nullptr);
        break;
      case Area::left:
        oneStep ? Neighbour(at + left) : Line(at, left, distance, &validTypes, nullptr);
        break;
      case Area::right:
        oneStep ? Neighbour(at + right) : Line(at, right, distance, &validTypes, nullptr);
        break;
      case Area::column:
        if (oneStep) {
          Neighbour(at + up);
          Neighbour(at + down);
        } else {
          Line(at, down, distance, &validTypes, nullptr);
          Line(at, up, distance, &validTypes, nullptr);
        }
        break;
      case Area::row:
        if (oneStep) {
          Neighbour(at + right);
          Neighbour(at + left);
        } else {
          Line(at, left, distance, &validTypes, nullptr);
          Line(at, right, distance, &validTypes, nullptr);
        }
        break;
      case Area::comboTarget:
        // Needs at least one cell under the item, though the result does not depend on which;
        // further cells add nothing new.
        if (searcher_.comboTarget) AddItem(searcher_.comboTarget);
        break;
      case Area::oneSpaceOver:
        // Looks two steps away in the four directions and leaves out the cell between.
        for (Vector2 step : {up * 2, down * 2, right * 2, left * 2}) Neighbour(at + step);
        break;
      case Area::connected:
        for (const auto& found : GameFlowManager::FindAllItemsOfTypeConnected(&searcher_)) {
          if (auto* item = found.t ? found.t->gameObject().GetComponent<Item2>() : nullptr) AddItem(item);
        }
        break;
      case Area::ItemEffectArea:
        for (engine::Transform* child : searcher_.transform().children()) {
          // The places come from the tagged child objects, which carry any turn of the item, so
          // neither the cell nor the step vectors matter here.
          if (child->gameObject().CompareTag("ItemEffectArea")) Neighbour(child->position());
        }
        break;
      case Area::myPlaySpace:
        PlaySpace(at, distance);
        break;
      case Area::diagonalLine:
        // Takes the diagonals one to four steps out, whatever the distance argument says, and does
        // not stop at the first item met.
        for (float k = 1; k <= 4; ++k) {
          for (Vector2 step : {up + left, down + left, up + right, down + right}) Neighbour(at + step * k);
        }
        break;
      case Area::inThisPocket:
        if (auto* pocket = PocketAt(at)) {
          // Goes through all cells of the pocket, the searcher's own included; the searcher is
          // taken out again at the end of Run.
          for (Vector2 p : PocketManager::GetVector2s(*pocket)) Neighbour(p);
        }
        break;
      case Area::inAnotherPocket:
        AddItemsOutsidePocket(at);
        break;
      case Area::connectedViaType: {
        // Follows the first of the item's types, or Sap when it has none.
        const ItemTypes type{searcher_.itemType.empty() ? ItemType::Sap : searcher_.itemType.front()};
        for (const auto& found : ConnectionManager::FindAllItemsOfTypeConnected(&searcher_, type)) {
          if (auto* item = found.t ? found.t->gameObject().GetComponent<Item2>() : nullptr) AddItem(item);
        }
        break;
      }
      default:  // self, board, vuziHand and AnythingEvenOutOfGrid act after the cells; the rest reach nothing
        break;
    }
  }

  switch (area) {
    case Area::self:
      AddItem(&searcher_);
      break;
    case Area::board:
      AddEveryItem(true);
      AddEverySquare();
      break;
    case Area::vuziHand:
      for (Carving* carving : engine::FindObjectsOfType<Carving>()) {
        auto* item = carving->GetComponent<Item2>();
        // A carving already played is left out; one without an ItemMovement passes this test.
        if (item && !(item->itemMovement && item->itemMovement->isPlayedCard)) AddItem(item);
      }
      break;
    case Area::AnythingEvenOutOfGrid:
      AddEveryItem(false);
      AddEverySquare();
      break;
    default:
      break;
  }
}

// Adds everything registered at the cell, items and squares alike, whatever the searched distance.
// A cell with no entries adds nothing.
void AreaSearch::Neighbour(Vector2 at) {
  for (GridObject* entry : GridObject::ObjectsAtCell(cellOf_(at))) {
    if (Item2* item = entry->OwningItem()) AddItem(item);
    if (GridSquare* square = entry->OwningSquare()) AddSquare(square);
  }
}

void AreaSearch::Line(Vector2 from, Vector2 direction, AreaDistance distance, const ItemTypes* itemTypes,
                      const ItemTypes* excludedTypes) {
  // Cells are stepped in whole numbers, so the direction is rounded: (0, 1.02) walks as (0, 1).
  const Vector2Int step{engine::Numbers::RoundToInt(direction.x), engine::Numbers::RoundToInt(direction.y)};
  const bool allItems = distance == AreaDistance::all, closest = distance == AreaDistance::closest;
  scratch_.candidates.clear();
  Vector2Int cell = cellOf_(from);
  // The count is worked out beforehand so that the walk stays within the table, and the loop needs
  // no bounds test.
  const int cells = GridObject::CellsWithinTable(cell, step, kLineLength);
  for (int i = 0; i < cells; ++i, cell = cell + step) {
    for (GridObject* entry : GridObject::ObjectsAtCell(cell)) {
      // Squares are added along the whole line for every distance, even when only the closest item
      // is wanted.
      if (GridSquare* square = entry->OwningSquare()) AddSquare(square);
      Item2* item = entry->OwningItem();
      if (!item) continue;
      if (allItems) AddItem(item);
      // An item over several cells of the line is met once per cell; one candidate serves.
      if (closest && (scratch_.candidates.empty() || scratch_.candidates.back() != item)) scratch_.candidates.push_back(item);
    }
  }
  // For all, the items were added during the walk; for other distances the line yields only
  // squares.
  if (!closest) return;

  // Of the line's items, only the nearest that passes the type filter (duct tape always does).
  static const ItemTypes kNoTypes;
  Item2* nearest = nullptr;
  // Also the upper limit: an item must lie nearer than this to be chosen. On equal distances the
  // one met first on the line stays.
  float best = 999;
  for (Item2* item : scratch_.candidates) {
    // The searcher usually covers the start of the line and would win at distance 0. An item
    // without a grid object has no positions to measure.
    if (item == &searcher_ || !item->gridObject) continue;
    const bool typeFits = !itemTypes || Item2::ShareItemTypes(item->itemType, *itemTypes,
                                                              excludedTypes ? *excludedTypes : kNoTypes);
    if (!typeFits && !item->CheckForStatusEffect(ItemStatus::ductTape)) continue;
    // An item is as near as its nearest cell on the line. If one covers the cells 1 and 2 steps
    // away and another the cell 3 steps away, the first wins with 1.
    for (Vector2 centre : item->gridObject->GetWorldPositionsInLine(from, step, kLineLength)) {
      const float d = Vector2::Distance(from, centre);
      if (d < best) {
        best = d;
        nearest = item;
      }
    }
  }
  if (nearest) AddItem(nearest);
}

// Handles the item's own cell. The squares there are refused when Run has marked them; the items
// are collected first, because zTop must compare them before any is added.
void AreaSearch::PlaySpace(Vector2 at, AreaDistance distance) {
  scratch_.candidates.clear();
  for (GridObject* entry : GridObject::ObjectsAtCell(cellOf_(at))) {
    if (Item2* item = entry->OwningItem()) scratch_.candidates.push_back(item);
    if (GridSquare* square = entry->OwningSquare()) AddSquare(square);
  }
  if (distance == AreaDistance::zTop) {
    // Only the topmost other item of the cell: the smallest depth wins, the first on a tie.
    Item2* top = nullptr;
    float best = 999;
    for (Item2* item : scratch_.candidates) {
      const float z = item->transform().position().z;
      if (item != &searcher_ && z < best) {
        best = z;
        top = item;
      }
    }
    // With no other item found, control falls through and the candidates, usually the searcher
    // alone, go through AddItem as for other distances.
    if (top) {
      AddItem(top);
      return;
    }
  }
  for (Item2* item : scratch_.candidates) AddItem(item);
}

// Works for one cell at a time. An item spanning two pockets therefore reaches the contents of
// both, as each cell rules out only its own pocket.
void AreaSearch::AddItemsOutsidePocket(Vector2 at) {
  // A cell outside any pocket excludes nothing.
  std::vector<const void*> inPocket;
  if (PocketManager::Pocket* pocket = PocketAt(at)) {
    for (Vector2 p : PocketManager::GetVector2s(*pocket)) {
      // Entries without an item put a null in the list, which matches nothing below, since real
      // items and squares are compared against it.
      for (GridObject* entry : GridObject::ObjectsAtCell(cellOf_(p))) inPocket.push_back(entry->OwningItem());
    }
    // Items and squares share one list because only addresses are compared.
    for (const auto& square : pocket->grids) inPocket.push_back(square.get());
  }
  auto outside = [&](const void* p) { return std::find(inPocket.begin(), inPocket.end(), p) == inPocket.end(); };
  for (Item2* item : Item2::allItems) {
    // The grid test is needed here as well, because a search with AnythingEvenOutOfGrid would let
    // loose items through the reach.
    if (item != &searcher_ && InGrid(item) && outside(item)) AddItem(item);
  }
  for (GridSquare* square : GridSquare::allGrids) {
    if (outside(square)) AddSquare(square);
  }
}

void AreaSearch::AddEveryItem(bool onlyOthersInGrid) {
  // Outside "anywhere" the reach itself keeps to items in the grid.
  const bool testGrid = onlyOthersInGrid && reach_.anywhere;
  for (Item2* item : Item2::allItems) {
    // With the flag set, takes all items but the searcher, testing the grid only when the reach
    // does not. Without it, takes everything not destroyed, the searcher included.
    if (onlyOthersInGrid ? item != &searcher_ && (!testGrid || InGrid(item)) : !item->destroyed) AddItem(item);
  }
}

void AreaSearch::AddEverySquare() {
  for (GridSquare* square : GridSquare::allGrids) AddSquare(square);
}

// Appends to the list without clearing it, at most one square for each cell. The item may gain a
// GridObject on the way, so even a plain look can change it.
void SquaresUnderItem(Item2& item, std::vector<GridSquare*>& squares) {
  if (!item.gridObject) item.gridObject = item.GetComponent<GridObject>();
  if (!item.gridObject) item.gridObject = item.gameObject().AddComponent<GridObject>();
  if (!item.gridObject) return;
  // An item that can move in combat may stand off the grid: look where it would snap to.
  const bool snappedForLook = item.gridObject->gridPositions.empty() &&
                              (item.CheckForStatusEffect(ItemStatus::canBeMovedInCombat) ||
                               item.CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition));
  // Gives the item cells just for this look; they are cleared again at the end, or it would go on
  // occupying a place it was never put in.
  if (snappedForLook) item.gridObject->SnapToGrid();
  for (Vector2Int cell : item.gridObject->gridPositions) {
    for (GridObject* entry : GridObject::ObjectsAtCell(cell)) {
      if (entry->type != GridObject::Type::grid) continue;
      if (GridSquare* square = entry->OwningSquare()) {
        // One square per cell is enough, so that a cell does not become two origins in the search.
        squares.push_back(square);
        break;
      }
    }
  }
  if (snappedForLook) item.gridObject->ClearGridPositions();
}
// ---- Item2: areas and the area search ----

void Item2::FindItemsAndGridsinArea(std::vector<Item2*>& items, std::vector<GridSquare*>& grids,
                                    const std::vector<Area>& areas, AreaDistance areaDistance,
                                    std::vector<Item2*>* connectingItems, const std::vector<ItemType>* validTypes,
                                    const std::vector<ItemType>* /*excludedTypes: no effect*/, bool allowGhostly,
                                    bool /*allowSearchInPouch: no effect*/, bool allowConnectingItems) {
  // Both early returns leave the caller's lists exactly as they were, without the removal of
  // repeats or the reach filter that a search applies.
  if (!itemMovement) return;
  // From inside a pouch only a request that names myPlaySpace is searched at all.
  if (itemMovement->inPouch && !Has(areas, Area::myPlaySpace)) return;
  static const std::vector<ItemType> kAnyType{ItemType::Any};
  // Stands in for a missing connection list, so the duct tape chain can still record where it has
  // been; it is forgotten when the call ends.
  std::vector<Item2*> noConnections;
  // The search object is a temporary that lives until Run returns, and its destructor then gives
  // the scratch back.
  AreaSearch(*this, items, grids)
      .Run(areas, areaDistance, connectingItems ? *connectingItems : noConnections, validTypes ? *validTypes : kAnyType,
           allowGhostly, allowConnectingItems);
}

// Turns a rotational area into the fixed one it means at the item's present angle. At 90 degrees
// rightRotational becomes top; at 180 it becomes left.
Item2::Area Item2::TranslateArea(Area area, const engine::Transform& transform) {
  // Rounds to the nearest quarter turn, halves going to the even one: 100 degrees gives 90, 45
  // gives 0, 135 gives 180 and 315 gives 360.
  const int quarter = int(engine::Numbers::RoundHalfEven(transform.rotationZ() / 90.0f)) * 90;
  struct Turns { Area area; Area at[4]; };
  static constexpr Turns kTable[] = {
      {Area::rowThenColumn, {Area::row, Area::column, Area::row, Area::column}},
      {Area::columnThenRow, {Area::column, Area::row, Area::column, Area::row}},
      {Area::rightRotational, {Area::right, Area::top, Area::left, Area::bottom}},
      {Area::bottomRotation, {Area::bottom, Area::right, Area::top, Area::left}},
      {Area::leftRotational, {Area::left, Area::bottom, Area::right, Area::top}},
      {Area::topRotational, {Area::top, Area::left, Area::bottom, Area::right}},
  };
  for (const Turns& turns : kTable) {
    if (turns.area != area) continue;
    // Each table row lists the results for 0, 90, 180 and 270 degrees, so 270 / 90 picks the
    // fourth. A full or negative turn lies outside the row and must not index it.
    if (quarter >= 0 && quarter < 360) return turns.at[quarter / 90];
    // From 315 degrees up the angle rounds to a full turn: only the row/column pairs still map.
    if (area == Area::rowThenColumn) return Area::row;
    if (area == Area::columnThenRow) return Area::column;
    return area;
  }
  // An area that is not rotational has no row and comes back unchanged, so callers may pass any
  // area.
  return area;
}

// Looks at one cell without any reach filter. Squares are added only if the caller's list lacks
// them; items are made distinct within the cell but then appended, so one the caller already holds
// is listed again.
void Item2::TestAtVector(std::vector<Item2*>& items, std::vector<GridSquare*>& grids, Vector2 position) {
  std::vector<Item2*> here;
  for (GridObject* entry : GridObject::ObjectsAtCell(GridObject::WorldToCell(position))) {
    if (Item2* item = entry->OwningItem(); item && std::find(here.begin(), here.end(), item) == here.end()) {
      here.push_back(item);
    }
    if (GridSquare* square = entry->OwningSquare(); square && std::find(grids.begin(), grids.end(), square) == grids.end()) {
      grids.push_back(square);
    }
  }
  items.insert(items.end(), here.begin(), here.end());
}

void Item2::TestAtVectorPublic(std::vector<Item2*>& items, std::vector<GridSquare*>& grids, Vector2 position) {
  TestAtVector(items, grids, position);
}

void Item2::TestInLine(std::vector<Item2*>& items, std::vector<GridSquare*>& grids, Vector2 startPosition,
                       Vector2 direction, AreaDistance areaDistance, const std::vector<ItemType>* itemTypes,
                       const std::vector<ItemType>* excludedTypes) {
  // The line fills lists of its own because the search treats what its lists hold as already
  // found, and an item known to the caller would then be missing from the result.
  std::vector<Item2*> lineItems;
  std::vector<GridSquare*> lineSquares;
  // Line is called without Run, so the reach filter stays off and the squares under this item are
  // not left out.
  AreaSearch(*this, lineItems, lineSquares).Line(startPosition, direction, areaDistance, itemTypes, excludedTypes);
  for (GridSquare* square : lineSquares) {
    if (std::find(grids.begin(), grids.end(), square) == grids.end()) grids.push_back(square);
  }
  // For all, the items are appended even if the caller has them. For closest, the single item
  // found is added only when it is new, and other distances add no items.
  if (areaDistance == AreaDistance::all) {
    std::vector<Item2*> distinct;
    for (Item2* item : lineItems) {
      if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    }
    items.insert(items.end(), distinct.begin(), distinct.end());
  } else if (areaDistance == AreaDistance::closest && !lineItems.empty() &&
             std::find(items.begin(), items.end(), lineItems.front()) == items.end()) {
    items.push_back(lineItems.front());
  }
}

// Uses the same lookup as the area search, so a movable item standing off the grid reports the
// squares it would snap to.
std::vector<engine::GameObject*> Item2::FindGridSpaces() {
  std::vector<GridSquare*> squares;
  SquaresUnderItem(*this, squares);
  std::vector<engine::GameObject*> objects;
  for (GridSquare* square : squares) objects.push_back(&square->gameObject());
  return objects;
}

// True as soon as one covered square lacks a square on one of its four sides; diagonals do not
// count. A single-cell item in the middle of a 3 by 3 grid gives false, in a corner true. An item
// over no squares gives false.
bool Item2::IsAtTheEdgeOfGrid() {
  for (engine::GameObject* square : FindGridSpaces()) {
    const Vector2 at = square->transform().position();
    for (Vector2 step : {Vector2{0, 1}, Vector2{0, -1}, Vector2{-1, 0}, Vector2{1, 0}}) {
      bool squareThere = false;
      for (GridObject* entry : GridObject::ObjectsAtCell(GridObject::WorldToCell(at + step))) {
        // Any square counts, even one under this same item, so the inner borders of a large item
        // are not taken for an edge.
        squareThere = squareThere || entry->OwningSquare();
      }
      if (!squareThere) return true;
    }
  }
  return false;
}

// Returns a reference to one of the two lists passed in, so both must outlive the result. They
// must also be different vectors, because emptySquares is cleared before gridSquares is read.
const std::vector<GridSquare*>& Item2::GetGridSquares(const std::vector<ItemType>& itemType,
                                                      const std::vector<GridSquare*>& gridSquares,
                                                      std::vector<GridSquare*>& emptySquares) {
  if (std::find(itemType.begin(), itemType.end(), ItemType::GridEmpty) == itemType.end()) return gridSquares;
  emptySquares.clear();
  for (GridSquare* square : gridSquares) {
    if (square->CountAsEmpty()) emptySquares.push_back(square);
  }
  return emptySquares;
}

// Exclusion is tested before Any, so an excluded type in itemsA rules the pair out even when
// itemsB holds Any. Excluded types are not looked for in itemsB, so the order of the arguments
// matters.
bool Item2::ShareItemTypes(const std::vector<ItemType>& itemsA, const std::vector<ItemType>& itemsB,
                           const std::vector<ItemType>& excludedTypes) {
  // An empty list shares nothing, not even with Any.
  if (itemsA.empty() || itemsB.empty()) return false;
  auto holds = [](const std::vector<ItemType>& list, ItemType t) { return std::find(list.begin(), list.end(), t) != list.end(); };
  for (ItemType t : itemsA) {
    if (holds(excludedTypes, t)) return false;
  }
  if (holds(itemsA, ItemType::Any) || holds(itemsB, ItemType::Any)) return true;
  return std::any_of(itemsA.begin(), itemsA.end(), [&](ItemType t) { return holds(itemsB, t); });
}

// Gathers the sides from the triggers of all six kinds of effect, each side once, in the order
// they are first met.
std::vector<Vector2> Item2::GetAllEntrances() const {
  std::vector<Vector2> sides;
  auto collect = [&](const auto& behaviours) {
    for (const auto& behaviour : behaviours) {
      // Empty entries and those without a trigger add no sides.
      if (!behaviour || !behaviour->trigger) continue;
      for (Vector2 side : GetEntrancesFromTrigger(*behaviour->trigger)) {
        if (std::find(sides.begin(), sides.end(), side) == sides.end()) sides.push_back(side);
      }
    }
  };
  collect(effectTotals);
  collect(createEffects);
  collect(modifiers);
  collect(movementEffects);
  collect(addModifiers);
  collect(energyEffects);
  return sides;
}

// Returns the trigger's own list and not a copy, so the reference holds only as long as the
// trigger does.
const std::vector<Vector2>& Item2::GetEntrancesFromTrigger(const Trigger& trigger) { return trigger.validEntrances; }
