#pragma once
// CreatStartGame: the title's story-mode entry, a button. It marks the account as having started
// story mode (so the title offers story mode's entries from then on) and opens story slot 0.
#include "platform/core/component.h"

class CreatStartGame : public engine::Cloneable<CreatStartGame> {
 public:
  /// Marks the account and starts or continues story slot 0.
  void FirstLoadGameCommand();

 protected:
  /// Its button starts story mode.
  void Awake() override;
};
