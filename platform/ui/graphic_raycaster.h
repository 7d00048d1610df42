#pragma once
// Finds the graphics of one canvas under a screen point, topmost first.
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/event_data.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
 public:
  Canvas* canvas() const;
  int sortingOrder() const;
  /// Appends the hits at the pointer's position, topmost (drawn last) first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
