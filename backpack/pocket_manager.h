#pragma once
// PocketManager: the backpack's squares grouped into pockets of squares joined side by side. The
// grouping is recomputed when the backpack's shape changes (a level-up, a resize, a load) and
// kept as it is in between, so the pocket areas and counts read a settled list.
#include <vector>

#include "backpack/path_finding.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

class GridSquare;
class Item2;

class PocketManager : public engine::Cloneable<PocketManager> {
 public:
  struct Pocket {
    std::vector<engine::Ref<GridSquare>> grids;
    /// Serial number within one regrouping, counting every flood fill from 0.
    int number = 0;
  };

  /// The one manager.
  static PocketManager* main;

  /// The running regrouping, if any.
  engine::CoroutineHandle pocketSearchCoroutine;
  /// In the order found; replaced as a whole by each regrouping.
  std::vector<Pocket> pockets;

  ~PocketManager() override;

  /// Starts a fresh regrouping, cancelling one still waiting.
  void DeterminePockets();
  /// The first pocket holding the square, or none.
  [[nodiscard]] Pocket* FindPocketForThisGrid(const GridSquare* gridSquare);
  /// The first pocket of the manager holding the square, or none.
  [[nodiscard]] static Pocket* GetPocket(const GridSquare* gridSquare);
  [[nodiscard]] int GetNumOfPockets() const { return int(pockets.size()); }
  /// Destroyed squares still count until the next regrouping.
  [[nodiscard]] static int GetSpacesInPocket(const Pocket& pocket) { return int(pocket.grids.size()); }
  /// The pockets of the squares the item covers, each once, in the order of the squares.
  [[nodiscard]] static std::vector<Pocket*> GetPocketsFromItem(Item2& item);
  /// The world positions of the pocket's squares that still exist, in order.
  [[nodiscard]] static std::vector<engine::Vector2> GetVector2s(const Pocket& pocket);
  /// The flood fill's test: a live square lies within half a cell of the location.
  [[nodiscard]] static bool GridSpaceHere(PathFinding::Location& location, bool isDest);
  /// The index in `pockets` of the pocket under the cursor; -1 when there is none.
  int NextPocket();
  /// The regrouping: closes the pouches, waits for their squares to leave, then floods the bag.
  engine::Coroutine PocketInternal();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
