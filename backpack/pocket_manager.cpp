// PocketManager: the one manager and its pocket lookups.
#include "backpack/pocket_manager.h"

#include <algorithm>

#include "backpack/grid_square.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"

PocketManager* PocketManager::main = nullptr;

PocketManager::~PocketManager() {
  if (main == this) main = nullptr;
}

void PocketManager::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
}

void PocketManager::OnDestroy() {
  if (main == this) main = nullptr;
}

PocketManager::Pocket* PocketManager::FindPocketForThisGrid(const GridSquare* gridSquare) {
  for (Pocket& pocket : pockets) {
    if (std::any_of(pocket.grids.begin(), pocket.grids.end(), [&](const auto& g) { return g.get() == gridSquare; })) {
      return &pocket;
    }
  }
  return nullptr;
}

std::vector<engine::Vector2> PocketManager::GetVector2s(const Pocket& pocket) {
  std::vector<engine::Vector2> out;
  for (const auto& square : pocket.grids) {
    if (square) out.push_back(square->transform().position());
  }
  return out;
}

PocketManager::Pocket* PocketManager::GetPocket(const GridSquare* gridSquare) {
  return main ? main->FindPocketForThisGrid(gridSquare) : nullptr;
}

std::vector<PocketManager::Pocket*> PocketManager::GetPocketsFromItem(Item2& item) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(items, squares, {Item2::Area::myPlaySpace}, Item2::AreaDistance::all);
  std::vector<Pocket*> found;
  for (const GridSquare* square : squares) {
    Pocket* pocket = GetPocket(square);
    if (pocket && std::find(found.begin(), found.end(), pocket) == found.end()) found.push_back(pocket);
  }
  return found;
}
