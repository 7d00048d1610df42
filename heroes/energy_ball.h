#pragma once
// EnergyBall: energy travelling through the energy-circuit hero's components.
#include <vector>

#include "platform/core/component.h"

class GridSquare;

class EnergyBall : public engine::Cloneable<EnergyBall> {
 public:
  static std::vector<EnergyBall*> energyBalls;
  /// The current action was started by travelling energy.
  static bool startedByEnergyBall;
  /// The square the travelling ball is on now, or none.
  static inline engine::Ref<GridSquare> currentGrid;

  int energyValue = 0;

  /// The last live ball, or none.
  [[nodiscard]] static EnergyBall* GetCurrentEnergyBall();
  void ChangeEnergy(int num) { energyValue += num; }
  /// Resets the heat of every emitter in the grid.
  static void ResetAllHeat() {}
  /// Destroys every travelling energy.
  static void EndAllEnergyBalls();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
