#pragma once
// EnergyEmitter: makes an item a component of the energy circuit. Its energy, heat and
// particles come with the hero; until then its operations change nothing.
#include "platform/core/component.h"

class EnergyEmitter : public engine::Cloneable<EnergyEmitter> {
 public:
  void CreateEnergy() {}
  void ResetHeat() {}
  void ChangeHeat(int num) { (void)num; }
};
