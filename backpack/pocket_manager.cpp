// PocketManager: the regrouping of the bag's squares into pockets and the pocket lookups.
#include "backpack/pocket_manager.h"

#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "run/game_manager.h"

namespace {

// How far one flood fill reaches: paths shorter than this are expanded, so squares up to one
// step more away join the pocket.
constexpr int kPocketReach = 10;

engine::Vector2 PositionOf(const GridSquare& square) { return engine::Vector2(square.transform().position()); }

}  // namespace

PocketManager* PocketManager::main = nullptr;

// The pointer is cleared here as well as in OnDestroy, so it does not outlive the object whichever
// runs. The comparison keeps a duplicate's end from clearing the manager in charge.
PocketManager::~PocketManager() {
  if (main == this) main = nullptr;
}

void PocketManager::Awake() {
  // The first manager to wake stays in charge, and a later one destroys its own game object
  // without touching main.
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
}

void PocketManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void PocketManager::Update() {
  const GameManager* run = GameManager::main;
  if (!run || !run->player || run->player->characterName != Character::CharacterName::Vaduzur) return;
  if (DigitalCursor::main && DigitalCursor::main->GetInputDown("CharacterAction")) NextPocket();
}

void PocketManager::DeterminePockets() {
  // A search still waiting is dropped for a new one, so several calls in a row lead to one
  // regrouping, after the last of them.
  StopCoroutine(pocketSearchCoroutine);
  pocketSearchCoroutine = StartCoroutine(PocketInternal());
}

bool PocketManager::GridSpaceHere(PathFinding::Location& location, bool /*isDest*/) {
  return std::any_of(GridSquare::allGrids.begin(), GridSquare::allGrids.end(), [&](const GridSquare* square) {
    return square && square->IsAlive() && engine::Vector2::Distance(PositionOf(*square), location.position) <= 0.5f;
  });
}

// The new groups are built in a local list and put in place at the end, so lookups made during the
// waits still see the old pockets.
engine::Coroutine PocketManager::PocketInternal() {
  // Closed pouches disable their squares, which leave the list by the next physics step.
  ItemPouch::CloseAllPouches();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  std::vector<Pocket> found;
  int number = 0;
  auto grouped = [&found](const GridSquare* square) {
    return std::any_of(found.begin(), found.end(), [&](const Pocket& pocket) {
      return std::any_of(pocket.grids.begin(), pocket.grids.end(), [&](const auto& g) { return g.get() == square; });
    });
  };
  for (GridSquare* start : GridSquare::allGrids) {
    // A square that an earlier fill took does not start another. With squares at x = 0, 1, 2 and 5
    // in a row, the fill from 0 takes the first three as pocket 0 and the square at 5 starts
    // pocket 1.
    if (grouped(start)) continue;
    std::vector<PathFinding::Location> reached;
    PathFinding::FindAvailableSpaces(PositionOf(*start), kPocketReach, &PocketManager::GridSpaceHere, reached);
    Pocket pocket;
    pocket.number = number++;
    // The fill returns positions, not squares, so they are matched back by distance.
    for (const PathFinding::Location& location : reached) {
      for (GridSquare* square : GridSquare::allGrids) {
        if (engine::Vector2::Distance(PositionOf(*square), location.position) < 0.5f) pocket.grids.emplace_back(square);
      }
    }
    if (!pocket.grids.empty()) found.push_back(std::move(pocket));
  }
  // Replacing the vector invalidates every Pocket pointer handed out before, so callers must not
  // keep one across a regrouping.
  pockets = std::move(found);
  pocketSearchCoroutine = {};
}

int PocketManager::NextPocket() {
  if (!DigitalCursor::main) return -1;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(DigitalCursor::main->currentPosition)) {
    const GridSquare* square = hit->gameObject().GetComponent<GridSquare>();
    // The result is the pocket's index in the vector, taken from its address: a pointer to the
    // third element gives 2.
    if (const Pocket* pocket = square ? FindPocketForThisGrid(square) : nullptr) return int(pocket - pockets.data());
  }
  return -1;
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
    // Empty references are skipped, so the result can be shorter than the pocket's list of
    // squares.
    if (square) out.push_back(square->transform().position());
  }
  return out;
}

PocketManager::Pocket* PocketManager::GetPocket(const GridSquare* gridSquare) {
  // Without a manager the answer is null, the same as for a square in no pocket.
  return main ? main->FindPocketForThisGrid(gridSquare) : nullptr;
}

std::vector<PocketManager::Pocket*> PocketManager::GetPocketsFromItem(Item2& item) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(items, squares, {Item2::Area::myPlaySpace}, Item2::AreaDistance::all);
  std::vector<Pocket*> found;
  for (const GridSquare* square : squares) {
    Pocket* pocket = GetPocket(square);
    // An item lying on several squares of one pocket yields that pocket once, and one that spans
    // two pockets yields both.
    if (pocket && std::find(found.begin(), found.end(), pocket) == found.end()) found.push_back(pocket);
  }
  return found;
}
