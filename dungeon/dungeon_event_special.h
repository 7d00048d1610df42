#pragma once
// DungeonEventSpecial: the base of scripted event behaviours, put on an event dialog's object.
// `Play` runs when the player makes a choice in that dialog, `SpecialEffect` for the outcome
// that asks the script for its effect; both do nothing here.
#include "platform/core/component.h"

class DungeonEventSpecial : public engine::Cloneable<DungeonEventSpecial> {
 public:
  virtual void Play() {}
  virtual void SpecialEffect() {}
};
