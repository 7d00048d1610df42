#pragma once
// Overworld_BuildingInterface: the research window of a town building. So far the part of a
// research other screens read; the researches themselves come with the town.
#include <vector>

#include "platform/core/component.h"

class Overworld_BuildingInterface : public engine::Cloneable<Overworld_BuildingInterface> {
 public:
  /// One research of the building.
  struct Research {
    /// The player marked it as a favourite.
    bool isFavorite = false;
  };

  std::vector<Research> researches;
};
