#pragma once
// Vaduzur: the free-form bag of the Vaduzur hero. So far what the cram button calls.
#include "platform/core/component.h"

class Vaduzur : public engine::Cloneable<Vaduzur> {
 public:
  /// Clears the cram highlights of all items; the highlights come with the cram move.
  void EndCramHighlights() {}
};
