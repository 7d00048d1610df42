#pragma once
// EnergyBall: one travelling charge of the energy circuit. It steps a cell at a time along its
// own up axis, uses the items it reaches (their energy costs are paid out of it), lets the
// emitters it passes act on it, and ends when its energy is spent, when it leaves the bag or when
// the firing stops. Only one ball moves at a time, the oldest first.
#include <vector>

#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

class EnergyEmitter;
class GameFlowManager;
class GameManager;
class GridSquare;
class Item2;
class VE8Manager;

class EnergyBall : public engine::Cloneable<EnergyBall> {
 public:
  /// How often this ball used one emitter's item.
  struct EnergyEmitterUsed {
    engine::Ref<EnergyEmitter> energyEmitter;
    int timesUsed = 0;
  };

  EnergyBall() = default;
  /// A copy (a splitter's or repeater's) keeps the template parts and the cells travelled; the
  /// rest starts as in a new ball.
  EnergyBall(const EnergyBall& other);

  /// Every enabled ball, newest (highest `energyBallNum`) first.
  static std::vector<EnergyBall*> energyBalls;
  /// The current action was started by travelling energy.
  static bool startedByEnergyBall;
  /// The square the travelling ball is on now, or none.
  static inline engine::Ref<GridSquare> currentGrid;
  /// The direction of the step of the ball now being processed.
  static inline engine::Vector2 publicCurrentDirection;

  /// Cells per second, before the item-animation speed.
  float speed = 4;
  engine::Ref<engine::GameObject> particleEffect;
  engine::Ref<engine::GameObject> particleEffect2;
  engine::Ref<engine::GameObject> particleEffectParent;
  /// The puff left where the ball ends.
  engine::Ref<engine::GameObject> particleEffectPuffPrefab;
  engine::Ref<engine::GameObject> text;
  /// The floating number that shows the ball's energy.
  engine::Ref<engine::GameObject> textPrefab;
  /// The visual spin, on while the ball rests on a cell.
  bool isSpinning = true;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<VE8Manager> vE8Manager;
  int energyValue = 3;
  /// The ball is ending; it no longer counts as alive.
  bool isDestroying = false;
  /// When not empty, the ball uses only items sharing one of these types.
  Item2Records::ItemTypes filteredItemTypes;
  bool madeAssociations = false;
  int spacesTraveled = 0;
  /// The direction of the ball's current step.
  engine::Vector2 currentDirection;
  /// A pending forced step (at most one), and the item that asked for it.
  std::vector<engine::Vector2> specialMovementsToPerform;
  engine::Ref<Item2> itemEffectingMovements;
  std::vector<EnergyEmitterUsed> energyEmittersUsed;
  /// Its place in the order of creation, from the circuit's counter.
  int energyBallNum = 0;
  float spinningTime = 0;

  /// The oldest living ball, or none.
  [[nodiscard]] static EnergyBall* GetCurrentEnergyBall();
  /// Moves this ball cell by cell until it ends; `test`: it does not end for want of enemies.
  engine::Coroutine MoveEnergyBall(bool test);
  void ChangeEnergy(int num);
  /// A floating number of the ball's energy, while it has any.
  void DisplayEnergy();
  /// Ends the ball once: it dissipates, then its object goes once the effect queue is idle.
  void DestroyEnergy();
  /// Asks for a forced step at the ball's next step; an item nearer to the ball than the one
  /// already steering it takes over, a farther one changes nothing.
  void AddSpecialMovement(engine::Vector2 movement, Item2& item);
  void ClearSpecialMovement();
  /// How often this ball used the emitter's item; -1 when never.
  [[nodiscard]] int CheckForEnergyEmitter(const EnergyEmitter& energyEmitter) const;
  void AddEnergyEmitter(const EnergyEmitter& energyEmitter);
  /// Resets the heat of every emitter in the grid.
  static void ResetAllHeat();
  /// Ends every travelling energy.
  static void EndAllEnergyBalls();

 protected:
  void Start() override { MakeAssociations(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// The start-up set-up, once per ball.
  void MakeAssociations();
  engine::Coroutine Dissipate();
  /// Uses the items `found` on the cell the ball rests on and lets their emitters act.
  engine::Coroutine VisitCell(bool test, std::vector<Item2*> found);
  static void SortNewestFirst();
};
