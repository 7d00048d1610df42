#pragma once
// ValueChanger: binds a number of one of the item's records, marked by a placeholder value, to a
// live count times a multiplier, rounded down.
#include "platform/core/component.h"

class ValueChanger : public engine::Cloneable<ValueChanger> {
 public:
  /// Writes the live value into the bound field.
  void ChangeValue();
};
