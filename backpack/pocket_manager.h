#pragma once
// PocketManager: the backpack's squares grouped into pockets of squares joined side by side.
// So far the lookups the pocket areas use; the regrouping comes with the pocket rules.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class GridSquare;
class Item2;

class PocketManager : public engine::Cloneable<PocketManager> {
 public:
  struct Pocket {
    std::vector<engine::Ref<GridSquare>> grids;
    int number = 0;
  };

  /// The one manager.
  static PocketManager* main;

  std::vector<Pocket> pockets;

  ~PocketManager() override;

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

 protected:
  void Awake() override;
  void OnDestroy() override;
};
