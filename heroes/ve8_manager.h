#pragma once
// VE8Manager: the energy circuit of the VE8 hero. So far the flags other parts of the game read;
// the circuit's turns come with the hero.
#include <vector>

#include "items/item2_records.h"
#include "platform/core/component.h"

class Item2;

class VE8Manager : public engine::Cloneable<VE8Manager> {
 public:
  /// The live manager; none outside the energy-circuit hero's runs.
  static VE8Manager* instance;

  /// A dry test of the circuit runs: objects that start meanwhile skip their set-up.
  bool isTesting = false;
  bool isRunning = false;
  bool exit = false;
  /// The circuit runs every turn by itself.
  bool setToRunForever = false;
  /// The circuit has run this turn.
  bool turnSpent = false;
  /// The energy-ball template; energy effects make new balls from it.
  engine::Ref<engine::GameObject> ve8energyFlowPrefabBackup;
  /// The number the next ball takes; back to 0 once no ball is left.
  int energyBallNum = 0;
  /// Every component that can be offered (item templates).
  std::vector<engine::Ref<Item2>> componenets;

  /// Lays out `num` random components below the bag, the i-th at (1.5 i - 3, -5), each going
  /// back there while it is out of the bag. Rarity rolls come with the hero's loot.
  std::vector<engine::GameObject*> SpawnComponenets(int num);

  // ---- the battle's calls; the circuit itself comes with the hero ----
  void StartCombat() {}
  void SetupTurn() { turnSpent = false; }
  void EndTurn() { turnSpent = true; }
  /// One circuit run from a core or item.
  engine::Coroutine StartTurn(bool test, engine::Ref<engine::GameObject> selectedItem);
  /// A dry run from the core, only out of battle while nothing runs.
  void Test(engine::GameObject* selectedItem);
  /// Stops the circuit and ends every travelling energy ball.
  void RemoveAllEnergies();

  /// Whether travelling energy came in by one of the trigger's entry sides; true when no
  /// energy travels or the trigger names none.
  [[nodiscard]] static bool ValidEntrance(const Item2& item, const Item2Records::Trigger& trigger);

  ~VE8Manager() override;

 protected:
  void Awake() override;
};
