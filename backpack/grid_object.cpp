// GridObject: registration of cells, snapping and the static cell table.
#include "backpack/grid_object.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "heroes/ve8_manager.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// Maps whole cells to the objects whose box colliders cover them, and answers spatial questions
// from that map. Snapping works out how far an object must move to fit the cells, records the
// covered cells both in the object's own list and in the shared static table, then moves the
// parent transform. The two records must change together, because removal walks the object's list
// to know which table entries to take back. Lookups read the table and not the transforms, so they
// find an object where it was last registered, even if it has moved since. Every conversion
// between points and cells goes through the one static layout.
engine::Ref<engine::Grid> GridObject::grid;
std::vector<GridObject*> GridObject::gridObjects;

namespace {

// Edges closer than this to a cell border do not claim the neighbouring cell.
constexpr float kInset = 0.1f;
// Lowest cell index on either axis, negated; registration drops cells below it.
constexpr int kOffset = GridObject::NUM_TO_PREVENT_NEG_INDEX;

// The four side neighbours without diagonals. Their order shows in the order of AdjacentVecs'
// result.
constexpr Vector2Int kNeighbours[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// The caller passes the same set and list for a whole run of cells, so an object covering several
// of them is listed once, where it was first met.
void AppendOnce(std::vector<GridObject*>& out, std::unordered_set<GridObject*>& seen,
                std::span<GridObject* const> objects) {
  for (GridObject* o : objects) {
    if (seen.insert(o).second) out.push_back(o);
  }
}

// The cell is taken by value because callers pass an element of the ring itself, and push_back may
// move the ring's storage.
void AppendNeighbours(Vector2Int cell, std::vector<Vector2Int>& ring) {
  for (Vector2Int step : kNeighbours) ring.push_back(cell + step);
}

// Keeps the first occurrence of every cell and drops the cells of `excluded`.
std::vector<Vector2Int> WithoutRepeats(const std::vector<Vector2Int>& cells, std::span<const Vector2Int> excluded) {
  // Seeding the set with the excluded cells makes them look already met, so one test handles both
  // cases.
  std::unordered_set<Vector2Int> seen(excluded.begin(), excluded.end());
  std::vector<Vector2Int> out;
  for (Vector2Int c : cells) {
    if (seen.insert(c).second) out.push_back(c);
  }
  return out;
}

bool Contains(const std::vector<Vector2Int>& cells, Vector2Int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// ---- lifecycle ----

GridObject::GridObject(const GridObject& other)
    : Cloneable(other),
      parentTransform(other.parentTransform),
      colliders(other.colliders),
      ignoreScale(other.ignoreScale),
      type(other.type),
      tagType(other.tagType) {}  // a copy stands nowhere until it is snapped

GridObject::~GridObject() {
  // The table outlives every scene: never leave a pointer to a dead object in it.
  ClearGridPositions();
  // SnapAllToGrid calls through these raw pointers. Erasing does nothing if OnDisable has already
  // taken the object out.
  std::erase(gridObjects, this);
}

void GridObject::OnEnable() {
  if (std::find(gridObjects.begin(), gridObjects.end(), this) == gridObjects.end()) gridObjects.push_back(this);
}

// A disabled object covers no cells. OnEnable only puts it back in the list, so its cells return
// when something snaps it again.
void GridObject::OnDisable() {
  ClearGridPositions();
  std::erase(gridObjects, this);
}

void GridObject::Start() {
  if (!parentTransform) parentTransform = &transform();
  // Objects that start during a dry test of the energy circuit leave the grid alone.
  if (VE8Manager::instance && VE8Manager::instance->isTesting) return;
  if (colliders.empty()) GetColliders();
  // The layout is shared by all objects, so the first one to start after it has gone or been
  // switched off finds the replacement for the rest.
  if (!grid || !grid->gameObject().activeInHierarchy()) grid = engine::FindObjectOfType<engine::Grid>();
  SnapToGrid();
}

// ---- registration ----

void GridObject::Register(Vector2Int cell) {
  // The object's own list is what ClearGridPositions later uses to find these table entries.
  gridPositions.push_back(cell);
  cellTable_.Add(cell, this);
}

// Works from the recorded cells, so it is right even after the object has moved. A second call
// finds an empty list and does nothing.
void GridObject::ClearGridPositions() {
  for (Vector2Int cell : gridPositions) cellTable_.Remove(cell, this);
  gridPositions.clear();
}

void GridObject::CollectCoveredCells(Vector2 shift, Vector2 difference, bool boundAtTableEdge,
                                     std::vector<Vector2Int>& out) const {
  for (const auto& collider : colliders) {
    if (!collider) continue;
    const Vector2 p = Vector2(collider->transform().position()) + shift;
    const Vector2 o = GetColliderOffset(collider->offset());
    const Vector2 s = GetColliderSize(collider->size());
    const Vector2 lower{p.x + o.x + kInset - s.x / 2 + difference.x, p.y + o.y + kInset - s.y / 2 + difference.y};
    const Vector2 upper{p.x + o.x - kInset + s.x / 2 + difference.x, p.y + o.y - kInset + s.y / 2 + difference.y};
    const Vector2Int lo = WorldToCell(lower), hi = WorldToCell(upper);
    for (int x = lo.x; x <= hi.x; ++x) {
      for (int y = lo.y; y <= hi.y; ++y) {
        if (boundAtTableEdge && (x < -kOffset || y < -kOffset)) continue;
        // Colliders of one object may overlap; a shared cell must still be listed once.
        if (!Contains(out, {x, y})) out.push_back({x, y});
      }
    }
  }
}

void GridObject::UpdateGridPositions(Vector2 difference) {
  ClearGridPositions();
  // Owners are looked up afresh after each registration, so a component added since the last one
  // is found.
  ownersResolved_ = false;
  std::vector<Vector2Int> cells;
  CollectCoveredCells({0, 0}, difference, true, cells);
  for (Vector2Int cell : cells) Register(cell);
}

// Each early return leaves both the position and the registered cells as they were. A caller that
// wants the old cells gone in any case clears them first, as GridSquare::AddToGrid does.
void GridObject::SnapToGrid() {
  if (!parentTransform) parentTransform = &transform();
  const Vector3 at = parentTransform->position();
  if (at.x < -250 || at.x > 1000 || at.y < -250 || at.y > 1000 || !grid) return;
  if (colliders.empty()) GetColliders();
  if (colliders.empty()) return;
  const Vector2 d = CalculateDifferenceToGrid({0, 0, 0});
  // Registration comes before the move, because it adds the difference to the colliders' present
  // positions. After the move the difference would count twice.
  UpdateGridPositions(d);
  parentTransform->SetPosition(at + Vector3(d.x, d.y, 0));
  // Whole multiples of half a cell: odd shapes stand on cell centres, even ones on corners.
  Vector3 local = parentTransform->localPosition();
  // Removes float noise: a local x of 2.4999 doubles to 4.9998, rounds to 5 and comes back as 2.5.
  local.x = engine::Numbers::RoundHalfEven(local.x * 2) / 2;
  local.y = engine::Numbers::RoundHalfEven(local.y * 2) / 2;
  parentTransform->SetLocalPosition(local);
}

// Only the first collider decides the shift; the others follow it rigidly. The offset lets a
// caller ask as if the object stood elsewhere.
Vector2 GridObject::CalculateDifferenceToGrid(Vector3 offset) {
  if (colliders.empty() || !colliders.front()) GetColliders();
  if (colliders.empty()) {
    engine::Debug::LogError("No colliders found. You need colliders so the game knows what to snap to");
    return {0, 0};
  }
  const engine::BoxCollider2D& first = *colliders.front();
  const Vector2 q = Vector2(first.transform().position()) + Vector2(offset.x, offset.y) + GetColliderOffset(first.offset());
  const Vector2 centre = CellToWorld(WorldToCell(q));
  float dx = centre.x - q.x, dy = centre.y - q.y;
  const Vector2 size = GetColliderSize(first.size());
  // An even extent (a zero one too) stands on a cell corner, half a cell from the centre.
  if (std::fmod(size.x, 2.0f) == 0.0f) dx = dx > 0 ? dx - 0.5f : dx + 0.5f;
  // For a height of 2 and a centre at 3.2, the cell centre is 3.5, so dy is 0.3 and becomes -0.2,
  // which lands on the corner at 3.0. From 3.7 the same step gives +0.3 and lands on 4.0, so the
  // nearer corner wins.
  if (std::fmod(size.y, 2.0f) == 0.0f) dy = dy > 0 ? dy - 0.5f : dy + 0.5f;
  return {dx, dy};
}

// The transform is not moved; the shift is handed to both steps instead. Cells below the table's
// edge are kept here, although registration would drop them.
std::vector<Vector2Int> GridObject::GetGridPositionsAtPosition(Vector2 position) {
  const Vector2 shift = position - Vector2(transform().position());
  const Vector2 d = CalculateDifferenceToGrid({shift.x, shift.y, 0});
  std::vector<Vector2Int> cells;
  CollectCoveredCells(shift, d, false, cells);
  return cells;
}

// The remainder by 180 folds 270 degrees onto 90, so a 2 by 1 box reads as 1 by 2 at either
// quarter turn. Any other angle returns the size unchanged, and scale is not applied.
Vector2 GridObject::GetColliderSize(Vector2 colliderSize) const {
  const float turn = std::fmod(engine::Mathf::Repeat360(transform().rotationZ()), 180.0f);
  // Euler angles come back with float noise; a quarter turn is anything within a hundredth of 90.
  return std::fabs(turn - 90.0f) < 0.01f ? Vector2{colliderSize.y, colliderSize.x} : colliderSize;
}

// Turns the offset first and mirrors it afterwards: (1, 0) becomes (0, 1) at 90 degrees, and (-1,
// 0) when unturned with a negative x scale.
Vector2 GridObject::GetColliderOffset(Vector2 offset) const {
  const float radians = transform().rotationZ() * engine::Mathf::Deg2Rad;
  const float c = std::cos(radians), s = std::sin(radians);
  Vector2 turned{offset.x * c - offset.y * s, offset.x * s + offset.y * c};
  if (transform().localScale().x < 0) turned.x = -turned.x;
  return turned;
}

// The order found matters, since the front collider leads the snap.
void GridObject::GetColliders() {
  colliders.clear();
  for (auto* c : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) colliders.emplace_back(c);
}

void GridObject::SetCollider() { SetColliders(GetComponent<engine::BoxCollider2D>()); }

// A null collider leaves the list empty, which makes the next SnapToGrid gather the colliders
// again.
void GridObject::SetColliders(engine::BoxCollider2D* collider) {
  std::vector<engine::Ref<engine::BoxCollider2D>> list{collider};
  SetColliders(list);
}

void GridObject::SetColliders(std::vector<engine::Ref<engine::BoxCollider2D>>& list) {
  // The list comes by reference, so the caller's own copy loses its null entries too.
  std::erase_if(list, [](const auto& c) { return !c; });
  colliders = list;
}

std::vector<Vector2> GridObject::GetWorldPositions() const { return CellToWorld(gridPositions); }

std::vector<Vector2> GridObject::GetWorldPositionsInLine(Vector2 worldStartPosition, Vector2Int direction,
                                                         int length) const {
  std::vector<Vector2> out;
  Vector2Int cell = WorldToCell(worldStartPosition);
  // Cells that are not this object's are skipped without ending the walk, so a gap in its shape
  // does not cut the line short.
  for (int i = 0; i < length; ++i, cell = cell + direction) {
    if (Contains(gridPositions, cell)) out.push_back(CellToWorld(cell));
  }
  return out;
}

// Waits frame by frame until the full scale is 1, or -1 in x for a mirrored object, because
// collider sizes are read unscaled. With ignoreScale set it snaps at once.
engine::Coroutine GridObject::SnapToGridCoroutine() {
  auto isUnitScale = [this] {
    const Vector3 s = transform().lossyScale();
    return s == Vector3(1, 1, 1) || s == Vector3(-1, 1, 1);
  };
  while (!ignoreScale && !isUnitScale()) co_await engine::NextFrame();
  SnapToGrid();
  snapToGridCoroutine = {};
}

// ---- lookups ----

std::vector<GridObject*> GridObject::GetItemsAtPosition(Vector2Int cell) {
  // Copied out so that the caller may snap or clear objects while walking the result; the span
  // itself would not survive a table change.
  auto at = ObjectsAtCell(cell);
  return {at.begin(), at.end()};
}

std::vector<GridObject*> GridObject::GetItemsAtPosition(std::span<const Vector2Int> cells) {
  std::vector<GridObject*> out;
  std::unordered_set<GridObject*> seen;
  for (Vector2Int cell : cells) AppendOnce(out, seen, ObjectsAtCell(cell));
  return out;
}

std::vector<GridObject*> GridObject::GetItemsAtPosition(Vector2 worldPosition) {
  return GetItemsAtPosition(WorldToCell(worldPosition));
}

namespace {

// The layout's placement, read again only when some transform has moved: conversions are asked
// at every cell a search tests, and a layout that is only shifted needs no matrix.
struct LayoutPlacement {
  const engine::Grid* grid = nullptr;
  // Together with the null grid, this start value makes the first request fill the cache.
  uint64_t epoch = ~uint64_t(0);
  bool shiftedOnly = false;
  Vector2 origin;
};

const LayoutPlacement& Placement(const engine::Grid& grid) {
  static LayoutPlacement cache;
  const uint64_t epoch = engine::Transform::ChangeEpoch();
  // The layout is compared as well as the epoch, since another one may be put in place without any
  // transform moving.
  if (cache.grid != &grid || cache.epoch != epoch) {
    const engine::Transform& t = grid.transform();
    const Vector3 scale = t.lossyScale();
    cache = {&grid, epoch, t.rotationZ() == 0.0f && scale.x == 1.0f && scale.y == 1.0f, Vector2(t.position())};
  }
  return cache;
}

}  // namespace

// The mapping is a copy and does not follow the layout, so take a new one after anything moves.
GridObject::CellMapping GridObject::CurrentCellMapping() {
  CellMapping mapping;
  if (!grid) {  // without a layout in the scene, cells are unit squares from the world origin
    mapping.shiftedOnly_ = true;
    return mapping;
  }
  const LayoutPlacement& placement = Placement(*grid);
  mapping.shiftedOnly_ = placement.shiftedOnly;
  mapping.origin_ = placement.origin;
  mapping.size_ = {grid->cellSize.x, grid->cellSize.y};
  return mapping;
}

Vector2Int GridObject::WorldToCell(Vector2 worldPosition) {
  if (!grid) return {CellMapping::Index(worldPosition.x, 1), CellMapping::Index(worldPosition.y, 1)};
  const LayoutPlacement& placement = Placement(*grid);
  if (placement.shiftedOnly) {
    // With the layout at x = 10 and unit cells, 12.7 falls in column 2 and 9.6 in column -1:
    // values are floored, not cut towards zero.
    return {CellMapping::Index(worldPosition.x - placement.origin.x, grid->cellSize.x),
            CellMapping::Index(worldPosition.y - placement.origin.y, grid->cellSize.y)};
  }
  const engine::Vector3Int c = grid->WorldToCell({worldPosition.x, worldPosition.y, 0});
  return {c.x, c.y};
}

// Gives the centre of the cell, not its corner: without a layout, cell (2, 0) gives (2.5, 0.5).
Vector2 GridObject::CellToWorld(Vector2Int cell) {
  if (!grid) return {float(cell.x) + 0.5f, float(cell.y) + 0.5f};
  return grid->GetCellCenterWorld({cell.x, cell.y, 0});
}

std::vector<Vector2> GridObject::CellToWorld(std::span<const Vector2Int> cells) {
  std::vector<Vector2> out;
  out.reserve(cells.size());
  for (Vector2Int c : cells) out.push_back(CellToWorld(c));
  return out;
}

std::vector<Vector2> GridObject::CellToWorld(std::span<const Vector2> positions) {
  std::vector<Vector2> out;
  out.reserve(positions.size());
  for (Vector2 p : positions) out.push_back(CellToWorld(Vector2Int{engine::Numbers::RoundToInt(p.x), engine::Numbers::RoundToInt(p.y)}));
  return out;
}

// Cells shared by several objects appear once for each. The objects must not be null.
std::vector<Vector2Int> GridObject::GetGridPositionsFromMultiple(std::span<GridObject* const> objects) {
  std::vector<Vector2Int> out;
  for (GridObject* o : objects) out.insert(out.end(), o->gridPositions.begin(), o->gridPositions.end());
  return out;
}

std::vector<GridObject*> GridObject::GetItemsInLine(Vector2 worldStartPosition, Vector2Int direction, int length) {
  std::vector<GridObject*> out;
  std::unordered_set<GridObject*> seen;
  Vector2Int cell = WorldToCell(worldStartPosition);
  for (int i = 0; i < length; ++i, cell = cell + direction) AppendOnce(out, seen, ObjectsAtCell(cell));
  return out;
}

std::vector<GridObject*> GridObject::GetGridObjectsAtCollider(const engine::Collider2D& collider, Vector3 worldPosition) {
  const Vector2 half = collider.bounds().size() / 2 - Vector2{kInset, kInset};
  const Vector2 centre = Vector2(worldPosition) + collider.offset();
  const Vector2Int lo = WorldToCell(centre - half), hi = WorldToCell(centre + half);
  std::vector<GridObject*> out;
  std::unordered_set<GridObject*> seen;
  for (int x = lo.x; x <= hi.x; ++x) {
    for (int y = lo.y; y <= hi.y; ++y) AppendOnce(out, seen, ObjectsAtCell({x, y}));
  }
  return out;
}

std::vector<Vector2Int> GridObject::AdjacentVecs(std::span<const Vector2Int> positions, int extendWithPath,
                                                 std::span<const Tag> tagsForExpansion, int naturallyExpand) {
  std::vector<Vector2Int> ring;
  for (Vector2Int c : positions) AppendNeighbours(c, ring);
  // Each natural ring adds the neighbours of every cell so far. Dropping repeats before growing
  // keeps the order of first occurrences, which is all the result shows.
  for (int i = 0; i < naturallyExpand; ++i) {
    ring = WithoutRepeats(ring, {});
    const size_t count = ring.size();
    // The count is fixed before the pass, so cells added now wait for the next one and each pass
    // grows by a single step. From one cell, one extra ring gives 4 + 8 = 12 cells.
    for (size_t k = 0; k < count; ++k) AppendNeighbours(ring[k], ring);
  }
  ring = WithoutRepeats(ring, positions);

  // Roads: carry the ring on through cells that hold only tagged grid objects.
  std::unordered_set<Vector2Int> visited(positions.begin(), positions.end());
  // Each pass goes one cell further: from (0, 0) along road cells (1, 0) and (2, 0), two passes
  // reach (3, 0).
  for (int i = 0; i < extendWithPath; ++i) {
    const size_t count = ring.size();
    for (size_t k = 0; k < count; ++k) {
      const Vector2Int c = ring[k];
      // Each cell is tested once, and the starting cells are never grown from.
      if (!visited.insert(c).second) continue;
      auto at = ObjectsAtCell(c);
      std::vector<GridObject*> grids = FilterByType(at, Type::grid);
      // An empty cell, or one that also holds an item, stops the road. It stays in the ring all
      // the same, so whatever stands at the road's end is still reported.
      if (!grids.empty() && grids.size() == at.size() && HasAppropriateTags(grids, tagsForExpansion)) {
        AppendNeighbours(c, ring);
      }
    }
  }
  return WithoutRepeats(ring, positions);
}

std::vector<GridObject*> GridObject::GetAdjacentItems(std::span<const Vector2Int> positions, int extendWithPath,
                                                      std::span<const Tag> tagsForExpansion, int naturallyExpand) {
  return GetItemsAtPosition(AdjacentVecs(positions, extendWithPath, tagsForExpansion, naturallyExpand));
}

std::vector<GridObject*> GridObject::FilterByType(std::span<GridObject* const> objects, Type type) {
  std::vector<GridObject*> out;
  for (GridObject* o : objects) {
    if (o->type == type) out.push_back(o);
  }
  return out;
}

// One matching object is enough. An untagged object never matches, even if none is in the list,
// and Tag::any is compared like the other tags.
bool GridObject::HasAppropriateTags(std::span<GridObject* const> objects, std::span<const Tag> tagsForExpansion) {
  return std::any_of(objects.begin(), objects.end(), [&](GridObject* o) {
    return o->tagType != Tag::none &&
           std::find(tagsForExpansion.begin(), tagsForExpansion.end(), o->tagType) != tagsForExpansion.end();
  });
}

void GridObject::SnapAllToGrid() {
  // Snapping never enables or disables objects, so the list holds still while it runs.
  for (GridObject* o : gridObjects) o->SnapToGrid();
}
