#pragma once
// EnergyBall: energy travelling through the energy-circuit hero's components. So far what the
// item model asks of a ball: its list and order, its energy, its ending and the forced steps
// energy effects ask for; the ball's own travel comes with the hero.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

class GridSquare;
class Item2;

class EnergyBall : public engine::Cloneable<EnergyBall> {
 public:
  /// Every enabled ball, newest (highest `energyBallNum`) first.
  static std::vector<EnergyBall*> energyBalls;
  /// The current action was started by travelling energy.
  static bool startedByEnergyBall;
  /// The square the travelling ball is on now, or none.
  static inline engine::Ref<GridSquare> currentGrid;
  /// The direction of the step of the ball now being processed.
  static inline engine::Vector2 publicCurrentDirection;

  int energyValue = 3;
  /// The ball is ending; it no longer counts as alive.
  bool isDestroying = false;
  /// Its place in the order of creation, from the circuit's counter.
  int energyBallNum = 0;
  /// A pending forced step (at most one), and the item that asked for it.
  std::vector<engine::Vector2> specialMovementsToPerform;
  engine::Ref<Item2> itemEffectingMovements;

  /// The oldest living ball, or none.
  [[nodiscard]] static EnergyBall* GetCurrentEnergyBall();
  void ChangeEnergy(int num) { energyValue += num; }
  /// Ends the ball once: it dissipates, then its object goes once the effect queue is idle.
  void DestroyEnergy();
  /// Asks for a forced step at the ball's next step; an item nearer to the ball than the one
  /// already steering it takes over, a farther one changes nothing.
  void AddSpecialMovement(engine::Vector2 movement, Item2& item);
  void ClearSpecialMovement();
  /// Resets the heat of every emitter in the grid.
  static void ResetAllHeat();
  /// Ends every travelling energy.
  static void EndAllEnergyBalls();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Coroutine Dissipate();
  static void SortNewestFirst();
};
