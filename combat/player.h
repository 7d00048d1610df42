#pragma once
// Player: the hero in a run. Only what the backpack reads so far: the one live player and the
// hero definition chosen for the run; the combat side of the player comes with combat.
#include <memory>

#include "heroes/character.h"
#include "platform/core/component.h"

class Player : public engine::Cloneable<Player> {
 public:
  /// The live player, set when it wakes and cleared when it is destroyed.
  static Player* main;

  std::shared_ptr<Character> chosenCharacter;

  ~Player() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
