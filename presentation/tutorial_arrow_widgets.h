#pragma once
// EnableArrow: while its object is enabled the town's tutorial arrow is marked shown and points at
// `target` (when set), and `arrow` shows; disabled, the mark clears and `arrow` hides.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

class EnableArrow : public engine::Cloneable<EnableArrow> {
 public:
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::RectTransform> target;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
