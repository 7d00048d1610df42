#pragma once
// LoreUnlocker: on an item, the lore entry that handing the item over unlocks.
#include <string>

#include "platform/core/component.h"

class LoreUnlocker : public engine::Cloneable<LoreUnlocker> {
 public:
  std::string loreNameKey;
};
