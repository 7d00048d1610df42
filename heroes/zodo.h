#pragma once
// Zodo: the carving deck of the Zodo hero; absent in other heroes' runs.
#include <vector>

#include "platform/core/component.h"

class Zodo : public engine::Cloneable<Zodo> {
 public:
  static Zodo* main;

  /// The carvings not yet drawn.
  std::vector<engine::Ref<engine::GameObject>> undrawn;

  /// Marks every undrawn carving's item as owned.
  void MarkAllAsOwned();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
