#pragma once
// HazardManager: which items are covered by hazards. Recomputed at every constant re-evaluation.
#include "platform/core/component.h"

class HazardManager : public engine::Cloneable<HazardManager> {
 public:
  /// Lifts every hazard-cover disable, then disables each grid item whose every cell a hazard
  /// lies on (deferred to the end of the running effect sequence).
  static void FindAllHazards();
};
