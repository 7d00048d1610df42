#pragma once
// NothingBuilding: keeps its object where another object stands, in their parents' units.
#include "platform/core/component.h"

class NothingBuilding : public engine::Cloneable<NothingBuilding> {
 public:
  engine::Ref<engine::Transform> target;

 protected:
  void Update() override;
};
