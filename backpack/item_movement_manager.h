#pragma once
// ItemMovementManager: the rules run over the whole backpack after items were added, removed or
// moved: heavy items fall and buoyant ones rise, items refuse neighbours of their own type or
// the edge of the bag (or require it), and in the puzzle run every item must be linked to the
// run's marked items. Single drops are judged by the placement rules; these run after them.
//
// The public entry points are static and act on the scene's manager, so the grid code can call
// them whether or not the scene has one.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "run/run_type.h"

class GameFlowManager;
class GameManager;
class Item2;

class ItemMovementManager : public engine::Cloneable<ItemMovementManager> {
 public:
  static inline ItemMovementManager* main = nullptr;

  /// The movement check runs; drags and presses wait.
  bool isRunning = false;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<GameManager> gameManager;
  /// Blocks drags while set; only the run director's soft-lock safety clears it.
  bool isCheckingForPuzzle = false;

  /// Starts the movement check unless one runs.
  static void CheckForMovementPublic();
  /// The movement check: passes over the grid until one moves nothing (or the pass cap is hit).
  engine::Coroutine CheckForMovement();
  /// The puzzle colouring, then the same-type and edge rules.
  static void CheckAllForValidPlacementPublic();
  /// Outlines in red the items of the grid not linked to a marked item.
  void CheckAllForValidPlacementProperty(const RunType::RunProperty& property);
  /// Whether every item of the grid is linked to a marked item (true for an empty grid).
  [[nodiscard]] bool CheckAllForValidPlacementBool(const RunType::RunProperty& property);
  /// Appends the items adjacent to `item` that link with it and are not listed yet.
  void FindAdjacentItems(Item2& item, std::vector<Item2*>& validItems);
  /// Two items link when they share an item type or a rarity.
  [[nodiscard]] static bool CheckForValidPlacement(Item2& adjItem, Item2& item);
  /// After a load: every item gets its material; marked puzzle items show blue outlines.
  void SetAllMaterials();
  void CheckAllForValidPlacementVuzi() {}

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  /// One pass: each heavy item falls and each buoyant item rises as far as it can.
  engine::Coroutine MovePass(bool& didMove);
  void RemoveSameTypeNeighbours();
  void RemoveItemsBreakingEdgeRules();
  /// The marked items in the grid and every item linked to them.
  [[nodiscard]] std::vector<Item2*> FindValidItems(const RunType::RunProperty& property);
};
