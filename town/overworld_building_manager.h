#pragma once
// Overworld_BuildingManager: the town's build menu and what building costs. So far the rebuild
// of the menu's buttons that the town load asks for, and the refund of a removed structure.
#include "platform/core/component.h"

class Overworld_Structure;

class Overworld_BuildingManager : public engine::Cloneable<Overworld_BuildingManager> {
 public:
  static inline Overworld_BuildingManager* main = nullptr;

  /// How often the build menu's buttons were rebuilt; the buttons come with the town's menus.
  int buttonsBuilt = 0;

  /// Rebuilds the build menu's buttons from the available structures and tiles.
  void ResetBuildingButtons() { ++buttonsBuilt; }
  /// Gives back what the structure cost to the meta-progress store's resources.
  void RefundStructure(const Overworld_Structure& structure);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
