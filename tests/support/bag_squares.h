#pragma once
// A bag of grid squares for tests: cell (x, y) has its centre at (x + 0.5, y + 0.5), or on whole
// coordinates (x, y) like the game's own backpack when the layout starts at (-0.5, -0.5); every
// square registered in the cell index under one "GridParent".
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "platform/core/game_object.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"

namespace test_support {

/// The grid layout, starting at `layoutOrigin`, and the bag's parent.
inline engine::Transform& MakeBagParent(engine::Vector2 layoutOrigin = {0, 0}) {
  engine::GameObject* layout = engine::GameObject::Create("Grid");
  layout->transform().SetPosition({layoutOrigin.x, layoutOrigin.y, 0});
  GridObject::grid = layout->AddComponent<engine::Grid>();
  engine::GameObject* bag = engine::GameObject::Create("GridParent");
  bag->tag = "GridParent";
  return bag->transform();
}

/// One square of the bag at cell (x, y).
inline GridSquare* MakeBagSquare(engine::Transform& bag, int x, int y) {
  auto* go = engine::GameObject::Create("square", &bag);
  go->tag = "GridSquare";
  go->transform().SetPosition(GridObject::grid->GetCellCenterWorld({x, y, 0}));
  go->AddComponent<engine::BoxCollider2D>();
  auto* cell = go->AddComponent<GridObject>();
  cell->type = GridObject::Type::grid;
  cell->GetColliders();
  cell->UpdateGridPositions({0, 0});
  auto* square = go->AddComponent<GridSquare>();
  square->gridObject = cell;
  return square;
}

/// A whole bag of `width` by `height` squares.
inline engine::Transform& MakeBag(int width, int height) {
  engine::Transform& bag = MakeBagParent();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) MakeBagSquare(bag, x, y);
  }
  return bag;
}

}  // namespace test_support
