#pragma once
// GridTester: a cursor that snaps to the grid cell under the mouse; in development mode U writes
// the name of every grid object in that cell to the log.
#include "platform/core/component.h"

class GridObject;

class GridTester : public engine::Cloneable<GridTester> {
 public:
  engine::Ref<GridObject> gridObject;

 protected:
  void Update() override;
};
