#pragma once
// Overworld_Z_Positioner: a depth from the height of an object's foot, so that whatever stands
// lower on the screen is drawn in front. It places its object after every per-frame step;
// dragged structures ask it directly.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Transform;
}

class Overworld_Z_Positioner : public engine::Cloneable<Overworld_Z_Positioner> {
 public:
  /// The point whose height stands for the object's foot; the object's own when unset.
  engine::Ref<engine::Transform> baseOfObject;

  /// (x, y, the foot's height).
  [[nodiscard]] engine::Vector3 GetZPosition(engine::Vector3 position) const;

 protected:
  void LateUpdate() override;
};
