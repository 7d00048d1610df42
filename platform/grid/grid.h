#pragma once
// A scene's grid layout: rectangular cells of `cellSize` laid out from its object's transform
// (the origin is the transform's position; a turned or scaled transform turns or scales the
// grid). Converts world points to the integer cell holding them and cells back to world points.
//
// A point on a cell border belongs to the cell above / to the right of it (cells are half-open,
// as the physics queries treat shapes).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Grid : public Cloneable<Grid> {
 public:
  Vector3 cellSize{1, 1, 0};

  /// The cell holding the world point (x and y; the cell's z is 0).
  [[nodiscard]] Vector3Int WorldToCell(Vector3 world) const;
  /// The world point of the cell's lower-left corner.
  [[nodiscard]] Vector3 CellToWorld(Vector3Int cell) const;
  /// The world point of the cell's centre.
  [[nodiscard]] Vector3 GetCellCenterWorld(Vector3Int cell) const;
};

}  // namespace engine
