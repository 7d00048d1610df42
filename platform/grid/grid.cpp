#include "platform/grid/grid.h"

#include <climits>
#include <cmath>

#include "platform/core/transform.h"

namespace engine {

namespace {

// floor(v / size) as an int; a zero or broken size, or a point far off, never overflows.
int CellIndex(float v, float size) {
  double q = std::floor(double(v) / double(size));
  if (!(q > double(INT_MIN) && q < double(INT_MAX))) return q > 0 ? INT_MAX : (q < 0 ? INT_MIN : 0);
  return int(q);
}

}  // namespace

Vector3Int Grid::WorldToCell(Vector3 world) const {
  Vector3 local = transform().InverseTransformPoint(world);
  return {CellIndex(local.x, cellSize.x), CellIndex(local.y, cellSize.y), 0};
}

Vector3 Grid::CellToWorld(Vector3Int cell) const {
  return transform().TransformPoint({float(cell.x) * cellSize.x, float(cell.y) * cellSize.y, 0});
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const {
  return transform().TransformPoint(
      {(float(cell.x) + 0.5f) * cellSize.x, (float(cell.y) + 0.5f) * cellSize.y, 0});
}

}  // namespace engine
