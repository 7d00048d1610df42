#pragma once
// Player: the hero in a run. Only what the backpack reads so far: the one live player and the
// hero definition chosen for the run; the combat side of the player comes with combat.
#include <memory>

#include "heroes/character.h"
#include "platform/core/component.h"

class Status;

class Player : public engine::Cloneable<Player> {
 public:
  /// The live player, set when it wakes and cleared when it is destroyed.
  static Player* main;

  /// Action points now.
  int AP = 0;
  int APToAddNextTurn = 0;
  Character::CharacterName characterName = Character::CharacterName::Any;
  std::shared_ptr<Character> chosenCharacter;
  /// The hero's own combatant.
  engine::Ref<Status> stats;

  /// Adds to the action points and recolours the items, whose usability may have changed.
  void ChangeAP(int amount);

  ~Player() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
