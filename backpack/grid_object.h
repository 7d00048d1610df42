#pragma once
// GridObject: the one spatial index of the game. Backpack items and squares, and town
// structures, tiles and doors, register the whole cells their box colliders cover in a static
// table; every "what lies at this cell" question is answered from it.
//
// Cells are integer coordinates of the scene's grid layout, stored with NUM_TO_PREVENT_NEG_INDEX
// added to both axes so that cells down to (-300, -300) fit; the table grows on the positive side.
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "backpack/grid_cell_table.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Grid;
}  // namespace engine

class GridSquare;
class Item2;

class GridObject : public engine::Cloneable<GridObject> {
 public:
  /// World points to cells exactly as WorldToCell converts them, taken once for a run of
  /// conversions while nothing moves (a search converts a point at every cell it tests).
  class CellMapping {
   public:
    [[nodiscard]] engine::Vector2Int operator()(engine::Vector2 p) const {
      if (!shiftedOnly_) return WorldToCell(p);
      return {Index(p.x - origin_.x, size_.x), Index(p.y - origin_.y, size_.y)};
    }
    /// floor(v / size), saturating far off, as the grid layout computes it.
    [[nodiscard]] static int Index(float v, float size) {
      const double q = size == 1.0f ? std::floor(double(v)) : std::floor(double(v) / double(size));
      if (!(q > double(INT_MIN) && q < double(INT_MAX))) return q > 0 ? INT_MAX : (q < 0 ? INT_MIN : 0);
      return int(q);
    }

   private:
    friend class GridObject;
    bool shiftedOnly_ = false;
    engine::Vector2 origin_, size_{1, 1};
  };

  enum class Type : int { item = 0, grid = 1, neither = 2 };
  enum class Tag : int {
    none = 0, any = 1, path = 2, brick = 3, stone = 4, farm = 5, water = 6, entrance = 7,
    blocksPath = 8, Boundry = 9, decoration = 10, bridge = 11,
  };

  static constexpr int NUM_TO_PREVENT_NEG_INDEX = GridCellTable::kOffset;

  GridObject() = default;
  GridObject(const GridObject& other);
  ~GridObject() override;

  engine::Ref<engine::Transform> parentTransform;
  std::vector<engine::Ref<engine::BoxCollider2D>> colliders;
  bool ignoreScale = false;
  Type type = Type::item;
  Tag tagType = Tag::none;
  std::vector<engine::Vector2Int> gridPositions;
  engine::CoroutineHandle snapToGridCoroutine;

  /// The scene's grid layout used for every conversion between world points and cells.
  static engine::Ref<engine::Grid> grid;
  /// Every enabled object, no duplicates.
  static std::vector<GridObject*> gridObjects;

  // ---- registration ----
  void SnapToGrid();
  void UpdateGridPositions(engine::Vector2 difference);
  void ClearGridPositions();
  [[nodiscard]] engine::Vector2 CalculateDifferenceToGrid(engine::Vector3 offset);
  /// The cells the colliders would cover with the object's transform at `position`; registers nothing.
  [[nodiscard]] std::vector<engine::Vector2Int> GetGridPositionsAtPosition(engine::Vector2 position);
  [[nodiscard]] engine::Vector2 GetColliderSize(engine::Vector2 colliderSize) const;
  [[nodiscard]] engine::Vector2 GetColliderOffset(engine::Vector2 offset) const;
  void GetColliders();
  void SetCollider();
  void SetColliders(engine::BoxCollider2D* collider);
  void SetColliders(std::vector<engine::Ref<engine::BoxCollider2D>>& list);
  [[nodiscard]] std::vector<engine::Vector2Int>& GetGridPositions() { return gridPositions; }
  [[nodiscard]] std::vector<engine::Vector2> GetWorldPositions() const;
  [[nodiscard]] std::vector<engine::Vector2> GetWorldPositionsInLine(engine::Vector2 worldStartPosition,
                                                                     engine::Vector2Int direction, int length) const;
  engine::Coroutine SnapToGridCoroutine();

  // ---- lookups (each returns a new list the caller owns) ----
  [[nodiscard]] static std::vector<GridObject*> GetItemsAtPosition(engine::Vector2Int cell);
  [[nodiscard]] static std::vector<GridObject*> GetItemsAtPosition(std::span<const engine::Vector2Int> cells);
  [[nodiscard]] static std::vector<GridObject*> GetItemsAtPosition(engine::Vector2 worldPosition);
  [[nodiscard]] static engine::Vector2Int WorldToCell(engine::Vector2 worldPosition);
  [[nodiscard]] static CellMapping CurrentCellMapping();
  [[nodiscard]] static engine::Vector2 CellToWorld(engine::Vector2Int cell);
  [[nodiscard]] static std::vector<engine::Vector2> CellToWorld(std::span<const engine::Vector2Int> cells);
  [[nodiscard]] static std::vector<engine::Vector2> CellToWorld(std::span<const engine::Vector2> positions);
  [[nodiscard]] static std::vector<engine::Vector2Int> GetGridPositionsFromMultiple(
      std::span<GridObject* const> objects);
  [[nodiscard]] static std::vector<GridObject*> GetItemsInLine(engine::Vector2 worldStartPosition,
                                                               engine::Vector2Int direction, int length);
  [[nodiscard]] static std::vector<GridObject*> GetGridObjectsAtCollider(const engine::Collider2D& collider,
                                                                         engine::Vector3 worldPosition);
  [[nodiscard]] static std::vector<engine::Vector2Int> AdjacentVecs(std::span<const engine::Vector2Int> positions,
                                                                    int extendWithPath,
                                                                    std::span<const Tag> tagsForExpansion,
                                                                    int naturallyExpand);
  [[nodiscard]] static std::vector<GridObject*> GetAdjacentItems(std::span<const engine::Vector2Int> positions,
                                                                 int extendWithPath,
                                                                 std::span<const Tag> tagsForExpansion,
                                                                 int naturallyExpand);
  [[nodiscard]] static std::vector<GridObject*> FilterByType(std::span<GridObject* const> objects, Type type);
  [[nodiscard]] static bool HasAppropriateTags(std::span<GridObject* const> objects,
                                               std::span<const Tag> tagsForExpansion);
  static void SnapAllToGrid();

  /// The objects registered at a cell, without copying: for the hot searches that only read.
  /// Valid until the table next changes.
  [[nodiscard]] static std::span<GridObject* const> ObjectsAtCell(engine::Vector2Int cell) noexcept {
    return cellTable_.At(cell);
  }

  /// How many of the `length` cells walked from `start` by `step` lie where the table holds
  /// cells at all; past them a line meets nothing. Lines that start outside are walked whole.
  [[nodiscard]] static int CellsWithinTable(engine::Vector2Int start, engine::Vector2Int step, int length) noexcept {
    return cellTable_.StepsInside(start, step, length);
  }

  /// The item or the bag square on this object, if any; looked up once per registration, since
  /// the area search asks for them at every cell it tests.
  [[nodiscard]] Item2* OwningItem() {
    if (!ownersResolved_) ResolveOwners();
    return owningItem_.object() ? owningItemPointer_ : nullptr;
  }
  [[nodiscard]] GridSquare* OwningSquare() {
    if (!ownersResolved_) ResolveOwners();
    return owningSquare_.object() ? owningSquarePointer_ : nullptr;
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  /// Appends the cells covered by every collider, shifted by `shift` and snapped by `difference`,
  /// each once, x outer and y inner.
  void CollectCoveredCells(engine::Vector2 shift, engine::Vector2 difference, bool boundAtTableEdge,
                           std::vector<engine::Vector2Int>& out) const;
  void Register(engine::Vector2Int cell);
  void ResolveOwners();

  // Outlives scenes and engines: the bag and the town share it.
  static inline GridCellTable cellTable_;

  // Weak handles keep the answers safe should an owner go before its entry; the typed pointers
  // beside them let the answers be read without the owners' full types.
  // One cache line for everything a search reads of an entry.
  alignas(64) bool ownersResolved_ = false;
  Item2* owningItemPointer_ = nullptr;
  GridSquare* owningSquarePointer_ = nullptr;
  engine::RefBase owningItem_;
  engine::RefBase owningSquare_;
};
