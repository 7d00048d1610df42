#pragma once
// ValueChangerEx: the extended value changer that mods create: a base value added to a live
// count times a multiplier.
#include "platform/core/component.h"

class ValueChangerEx : public engine::Cloneable<ValueChangerEx> {
 public:
  /// Writes the live value into the bound field.
  void ChangeValue();
};
