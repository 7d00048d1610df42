#pragma once
// PocketManager: the backpack's squares grouped into pockets of squares joined side by side.
// So far the lookups the pocket areas use; the regrouping comes with the pocket rules.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class GridSquare;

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
  /// The world positions of the pocket's squares that still exist, in order.
  [[nodiscard]] static std::vector<engine::Vector2> GetVector2s(const Pocket& pocket);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
