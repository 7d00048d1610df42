#pragma once
// What the event system tells the handlers: pointer events, moves and plain events.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {

class EventSystem;
class GraphicRaycaster;

enum class MoveDirection { Left, Up, Right, Down, None };

struct RaycastResult {
  Ref<GameObject> gameObject;
  GraphicRaycaster* module = nullptr;
  int sortingOrder = 0;
  int depth = 0;        // position in the canvas's drawing order; larger is drawn later, on top
  Vector2 screenPosition;
  Vector3 worldPosition;
  bool isValid() const { return gameObject.get() != nullptr; }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  /// A handler that consumes the event stops the ones after it.
  void Use() { used_ = true; }
  bool used() const { return used_; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

class AxisEventData : public BaseEventData {
 public:
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;  // -1 the mouse, else a finger
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> pointerClick;     // the object that would take the click
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
};

}  // namespace engine
