#pragma once
// ValueChanger: binds a number of one of the item's records, marked by a placeholder value, to a
// live count times a multiplier. ValueChangerEx is the extended form that mods create.
#include "platform/core/component.h"

class ValueChanger : public engine::Cloneable<ValueChanger> {
 public:
  /// Writes the live value into the bound field.
  void ChangeValue();
};

class ValueChangerEx : public engine::Cloneable<ValueChangerEx> {
 public:
  void ChangeValue();
};
