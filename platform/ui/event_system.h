#pragma once
// The UI's event system: the selected object, pointer rays over every canvas, and the input
// module that turns pointer, touch and navigation input into UI events each frame.
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/event_data.h"

namespace engine {

class EventSystem : public Cloneable<EventSystem> {
 public:
  /// The event system enabled last, or null.
  static EventSystem* current();

  /// Selected first when the event system starts.
  Ref<GameObject> firstSelectedGameObject;
  bool sendNavigationEvents = true;
  /// Pixels a pointer must travel before a press becomes a drag.
  int pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  /// Deselects the old object and selects the new one (null clears the selection).
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return selecting_; }

  /// Every UI hit at the pointer's position over all canvases: higher sorting order first,
  /// then the topmost within a canvas.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  /// Whether the pointer (-1 the mouse, else a finger id) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  /// Sends a directional move to the selected object: its move handlers first; unless one
  /// consumed the move, its selectable then navigates.
  void SendMove(AxisEventData& eventData);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace engine
