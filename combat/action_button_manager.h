#pragma once
// ActionButtonManager: the battle and out-of-battle button groups, rebuilt per hero.
//
// So far only what choosing a hero needs: the button kinds and the rebuild entry points; the
// buttons themselves come with the battle buttons.
#include <vector>

#include "platform/core/component.h"

class ActionButtonManager : public engine::Cloneable<ActionButtonManager> {
 public:
  /// Stored in hero definitions: never reorder.
  enum class Type : int { Reorganize, Scratch, Test, RunOnce, RunForever, Whistle, RecallPets, RemoveCarvings };

  /// The kinds the groups were last built from.
  std::vector<Type> buttonTypes;

  engine::Coroutine CreateButtons(std::vector<Type> types);
  void EnableOutOfBattleButtons() {}
};
