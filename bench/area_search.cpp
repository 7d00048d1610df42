// The area search for every item of a full 9 by 7 backpack holding 40 items (23 of two cells,
// 17 of one): the sweep a consideration of the effect queue makes.
#include <benchmark/benchmark.h>

#include <memory>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"

using namespace engine;
using Area = Item2::Area;

namespace {

// Also the bounds of the tiling below: 9 by 7 makes 63 cells, which 23 pairs and 17 singles fill
// exactly (46 + 17).
constexpr int kColumns = 9, kRows = 7;

// The engine is declared first, so it exists before the constructor body creates any object and is
// destroyed after the item list. The items are plain pointers that own nothing and are of use only
// while the engine lives.
struct Backpack {
  std::unique_ptr<HeadlessEngine> engine = std::make_unique<HeadlessEngine>();
  std::vector<Item2*> items;

  Backpack() {
    // A static shared by every GridObject, so each new Backpack puts its own grid in place of the
    // previous one before the cells ask for their positions.
    GridObject::grid = GameObject::Create("Grid")->AddComponent<Grid>();
    Transform* bag = &GameObject::Create("GridParent")->transform();
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        auto* go = GameObject::Create("square", bag);
        // A cell's centre lies half a unit in from its corner: column 8, row 6 sits at (8.5, 6.5).
        go->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
        go->AddComponent<BoxCollider2D>();
        auto* cell = go->AddComponent<GridObject>();
        cell->type = GridObject::Type::grid;
        cell->GetColliders();
        cell->UpdateGridPositions({0, 0});
        // Set by hand, as no item is dropped through play here; the tiling below then covers each
        // of these squares.
        go->AddComponent<GridSquare>()->containsItem = true;
      }
    }
    // Two rows of four pairs and a single, five rows of three pairs and three singles.
    int placed = 0;
    for (int y = 0; y < kRows; ++y) {
      int x = 0;
      // Four pairs fill columns 0 to 7 and leave one single; three fill 0 to 5 and leave three.
      // That gives 2 rows of 5 items and 5 rows of 6, 40 in all.
      const int pairs = y < 2 ? 4 : 3;
      for (int p = 0; p < pairs; ++p, x += 2) Add(bag, x, y, 2), ++placed;
      while (x < kColumns) Add(bag, x++, y, 1), ++placed;
    }
    // A change to the size or the tiling stops the program here, so no figure is reported for a
    // different number of items.
    if (placed != 40) std::abort();
  }

  void Add(Transform* bag, int x, int y, int width) {
    auto* go = GameObject::Create("item");
    // The position is the item's middle, not its left cell: a pair starting at column 2 is centred
    // on 3.0 and spans 2 to 4.
    go->transform().SetPosition({x + width / 2.0f, y + 0.5f, 0});
    // The collider gets its width before GetColliders and UpdateGridPositions run below, so a pair
    // is already two cells wide by then.
    go->AddComponent<BoxCollider2D>()->SetSize({float(width), 1});
    auto* movement = go->AddComponent<ItemMovement>();
    movement->inGrid = true;
    auto* item = go->AddComponent<Item2>();
    item->itemMovement = movement;
    item->gridObject = go->AddComponent<GridObject>();
    item->gridObject->GetColliders();
    item->gridObject->UpdateGridPositions({0, 0});
    item->parentInventoryGrid = bag;
    items.push_back(item);  // an enabled item has joined Item2::allItems
  }
};

// One iteration is 40 searches, so a reported time is for the whole bag and not for one item. The
// two result lists live outside the loop and are only cleared, which keeps their capacity and
// leaves repeated allocation out of the figure.
void Sweep(benchmark::State& state, std::vector<Area> areas) {
  Backpack backpack;
  std::vector<Item2*> found;
  std::vector<GridSquare*> grids;
  for (auto _ : state) {
    for (Item2* item : backpack.items) {
      found.clear();
      grids.clear();
      item->FindItemsAndGridsinArea(found, grids, areas, Item2::AreaDistance::all);
      benchmark::DoNotOptimize(found.data());
      benchmark::DoNotOptimize(grids.data());
    }
  }
}

// All four areas go into one call per item, so this is a combined search and not the sum of the
// four benchmarks below.
void AllFourAreas(benchmark::State& state) { Sweep(state, {Area::adjacent, Area::row, Area::column, Area::board}); }
void Adjacent(benchmark::State& state) { Sweep(state, {Area::adjacent}); }
void Row(benchmark::State& state) { Sweep(state, {Area::row}); }
void Column(benchmark::State& state) { Sweep(state, {Area::column}); }
void Board(benchmark::State& state) { Sweep(state, {Area::board}); }

BENCHMARK(AllFourAreas)->Unit(benchmark::kMicrosecond);
BENCHMARK(Adjacent)->Unit(benchmark::kMicrosecond);
BENCHMARK(Row)->Unit(benchmark::kMicrosecond);
BENCHMARK(Column)->Unit(benchmark::kMicrosecond);
BENCHMARK(Board)->Unit(benchmark::kMicrosecond);

}  // namespace
