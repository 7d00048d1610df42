#pragma once
// SimpleHoverText: the localisation key of the text shown while the pointer rests on a control.
#include <string>

#include "platform/core/component.h"

class SimpleHoverText : public engine::Cloneable<SimpleHoverText> {
 public:
  std::string key;

  void SetText(std::string x) { key = std::move(x); }
};
