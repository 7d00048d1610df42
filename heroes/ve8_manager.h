#pragma once
// VE8Manager: the energy circuit of the VE8 hero, one per battle scene. It fires the circuit (a
// turn in battle, or a dry test out of it), moves the energy balls one at a time, cleans up after
// a firing and a battle, and lays out the component rewards of a level-up.
#include <vector>

#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class GameFlowManager;
class GameManager;
class Item2;

class VE8Manager : public engine::Cloneable<VE8Manager> {
 public:
  /// The live manager; none outside a battle scene.
  static VE8Manager* instance;

  /// The energy-ball template; emitters without their own use it.
  engine::Ref<engine::GameObject> ve8energyFlowPrefabBackup;
  /// Every component a level-up may offer (item templates).
  std::vector<engine::Ref<Item2>> componenets;
  /// A firing or a test is under way.
  bool isRunning = false;
  /// The current firing is a dry test out of battle: objects that start meanwhile skip their set-up.
  bool isTesting = false;
  /// The circuit fires every turn by itself.
  bool setToRunForever = false;
  /// The circuit has fired this turn.
  bool turnSpent = false;
  /// The turn ends once the reorganisation the player chose instead of firing is finished.
  bool skippedTurnToReorg = false;
  /// A stop was asked for.
  bool exit = false;
  /// The number the next ball takes; back to 0 once no ball is left.
  int energyBallNum = 0;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<GameManager> gameManager;

  /// One firing, from the selected item (used first) or from every component in the grid.
  engine::Coroutine StartTurn(bool test, engine::Ref<engine::GameObject> selectedItem);
  /// A dry run out of battle, only while nothing runs and the map hero stands still.
  void Test(engine::GameObject* selectedItem);
  /// Moves the balls one at a time, the oldest first, until none is left or a stop is asked for.
  engine::Coroutine RunCharges(bool test);
  /// Stops the circuit and removes every ball at once.
  void RemoveAllEnergies();

  // ---- the battle's calls ----
  void StartCombat();
  void SetupTurn() { turnSpent = false; }
  void EndTurn();

  /// Whether an enemy that is no pet still fights.
  [[nodiscard]] static bool AnyLivingNonPetEnemies();
  /// Whether the travelling ball came in by one of the trigger's entry sides; true when no ball
  /// travels, the hero is another, or the trigger names no side.
  [[nodiscard]] static bool ValidEntrance(const Item2& item, const Item2Records::Trigger& trigger);

  /// Lays out `num` random components below the bag, the i-th at (1.5 i - 3, -5), each going
  /// back there while it is out of the bag.
  std::vector<engine::GameObject*> SpawnComponenets(int num);
  /// One random component at the origin, or none when no component is offered.
  engine::GameObject* SpawnRandomComponenet();

  ~VE8Manager() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
