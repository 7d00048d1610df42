#pragma once
// Overworld_Podium: a town podium that shows one stored item; clearing it puts the item back.
#include "platform/core/component.h"

class Overworld_Podium : public engine::Cloneable<Overworld_Podium> {
 public:
  /// Takes the shown item off the podium, back into storage.
  void Remove();
};
