#pragma once
// DraggableCombat: the drag handle on the hero and on each combat pet, by which the player
// reorders the combat line. So far what the pad cursor needs: which handle is being dragged
// and the nearest other one in a direction.
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/math.h"

class DraggableCombat : public engine::Cloneable<DraggableCombat, CustomInputHandler> {
 public:
  /// Every handle, from waking to destruction.
  static inline std::vector<DraggableCombat*> all;

  bool isDragging = false;

  /// The first handle being dragged, or null.
  [[nodiscard]] static DraggableCombat* GetDragging();
  /// The nearest handle not being dragged that lies ahead of `start` along `direction`
  /// (ties to the earlier), or null when none is nearer than 999 units.
  [[nodiscard]] static DraggableCombat* GetClosestNonDragging(engine::Vector2 start, engine::Vector2 direction);

 protected:
  void Awake() override { all.push_back(this); }
  void OnDestroy() override { std::erase(all, this); }
};
