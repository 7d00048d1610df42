#pragma once
// BattleHarness: stands in for the run's first fight event, which the battle scenarios and the
// battle tool use. It chooses the line-up's hero before the run director starts (which applies
// it); once the tutorial manager's start sequence has set the run up, it places the hero's
// starting objects in the bag, stands the enemy line-up and opens the inventory phase while the
// player arranges the backpack. Then it starts the battle, when the player presses its button or
// a caller asks; the battle runs its own phases from there, and the run director watches for the
// hero's death. It writes the meta progress once the battle is decided, as the run's saves will.
#include <string>
#include <vector>

#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class Enemy;

/// Who fights in a battle scene.
struct BattleLineup {
  Character::CharacterName hero = Character::CharacterName::Dadod;
  /// Enemy template names, left to right.
  std::vector<std::string> enemies{"Rat", "Pickpocket"};
};

class BattleHarness : public engine::Cloneable<BattleHarness> {
 public:
  /// Read by every "Game" scene when it starts.
  static inline BattleLineup lineup;
  static inline BattleHarness* main = nullptr;

  /// Shown while the backpack may be arranged; starts the battle.
  engine::Ref<engine::GameObject> startBattleButton;
  /// The free-form bag's cram button, shown for the hero who has that bag.
  engine::Ref<engine::GameObject> cramButton;
  /// The set-up has run: the bag is built, the starting objects are in it and the enemies stand.
  bool ready = false;

  /// Ends the arranging and starts the battle (once; ignored before the set-up is done).
  void StartBattle();
  [[nodiscard]] bool BattleStarted() const { return battleStarted_; }
  /// The battle is over and the hero stands / has fallen.
  [[nodiscard]] bool Won() const;
  [[nodiscard]] bool Lost() const;
  /// The enemies of the line-up, left to right, as they were placed.
  [[nodiscard]] const std::vector<engine::Ref<Enemy>>& enemies() const { return enemies_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Coroutine SetUp();
  void PlaceEnemies();
  /// What the run director's item placing does with the starting objects: each loose item goes
  /// to the first free place in the bag, top row first, left to right.
  static void PlaceLooseItemsInBag();
  bool battleStarted_ = false;
  bool metaProgressSaved_ = false;
  std::vector<engine::Ref<Enemy>> enemies_;
};
