#pragma once
// Small components that each hold one property of their object on every frame.
#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/ui_event.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

/// Keeps an object inside part of the screen, in viewport coordinates (0..1 across).
class StayOnScreen : public engine::Cloneable<StayOnScreen> {
 public:
  /// Lowest and highest horizontal, then lowest and highest vertical viewport position.
  std::array<float, 4> bounds{0, 1, 0, 1};
  engine::Vector3 storedLocalPosition;
  /// False while the object had to be pulled back this frame.
  bool isOnScreen = true;

 protected:
  void Start() override;
  void Update() override;
};

/// Raises or lowers an object by the height the run's hero definition gives its costume.
class SetYPosition : public engine::Cloneable<SetYPosition> {
 protected:
  void Update() override;
};

/// Pins an object's world height to where it started.
class KeepYPosition : public engine::Cloneable<KeepYPosition> {
 public:
  float yPosition = 0;

 protected:
  void Start() override;
  void LateUpdate() override;
};

/// Keeps a UI element drawn over its siblings.
class KeepAsLastSibling : public engine::Cloneable<KeepAsLastSibling> {
 protected:
  void Update() override;
};

/// Copies another canvas group's transparency onto the own one.
class MatchCanvasGroupAlpha : public engine::Cloneable<MatchCanvasGroupAlpha> {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::CanvasGroup> myCanvasGroup;

 protected:
  void Start() override;
  void Update() override;
};

/// Fires an event once an object rises above a mark, then turns itself off.
class PositionEvent : public engine::Cloneable<PositionEvent> {
 public:
  enum class EventType : int { ifYisGreaterThanDestination = 0 };

  EventType eventType = EventType::ifYisGreaterThanDestination;
  engine::UiEvent<> onPositionEvent;
  engine::Ref<engine::Transform> destination;

 protected:
  void Update() override;
};
