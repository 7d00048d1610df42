#pragma once
// SimpleHoverTextShowMobile: on a phone, the localisation key shown when the control is tapped.
#include <string>

#include "platform/core/component.h"

class SimpleHoverTextShowMobile : public engine::Cloneable<SimpleHoverTextShowMobile> {
 public:
  std::string textToDisplay;
};
