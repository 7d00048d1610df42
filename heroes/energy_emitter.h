#pragma once
// EnergyEmitter: makes an item a component of the energy circuit. Every pass of energy heats
// it; one pass beyond its maximum heat overheats it. So far the heat that an item use asks about
// and that item effects change; creating energy and the heat display come with the circuit.
#include "platform/core/component.h"

class EnergyEmitter : public engine::Cloneable<EnergyEmitter> {
 public:
  /// Heat of this firing, kept within 0..maxHeat + 1.
  int currentHeat = 0;
  /// The heat at which the emitter reaches its maximum; one more pass overheats it.
  int maxHeat = 10;
  /// A use while about to overheat charges nothing.
  bool ignoreCostsOnOverheat = false;

  /// Whether one more pass (this use) takes the heat past the maximum.
  [[nodiscard]] bool WillBeOverheated() const { return maxHeat < currentHeat + 1; }
  void ChangeHeat(int num);
  /// Heat back to 0; the item hears onHeatReset.
  void ResetHeat();
  void CreateEnergy() {}
  void HideHeatParticles() {}
};
