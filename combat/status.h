#pragma once
// Status: health and armor of a combatant (the hero, an enemy or a pet).
#include "platform/core/component.h"

class Status : public engine::Cloneable<Status> {
 public:
  int health = 0;
  int maxHealth = 0;
  int armor = 0;
};
