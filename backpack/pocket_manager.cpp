// PocketManager: the one manager and its pocket lookups.
#include "backpack/pocket_manager.h"

#include <algorithm>

#include "backpack/grid_square.h"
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
