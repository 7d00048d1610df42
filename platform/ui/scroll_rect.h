#pragma once
// A scroll view: a content rectangle that moves inside a viewport, by dragging, by the mouse
// wheel, by code (its anchored position) or through its scroll bars, and is kept inside the
// viewport.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  Ref<RectTransform> content;
  /// The visible area; its own rectangle when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  /// Pixels moved per wheel notch.
  float scrollSensitivity = 1;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  UiEvent<Vector2> onValueChanged;

  RectTransform& viewRect() const;
  /// 0 shows the left or bottom end of the content, 1 the right or top.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, normalizedPosition().y}); }

  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
  };
  Bounds ContentBounds() const;
  Bounds ViewBounds() const;
  void MoveContent(Vector2 delta);
  void KeepInside();
  void SyncScrollbars();

  Vector2 dragStartPointer_, dragStartContent_;
  Vector2 lastPosition_{std::nanf(""), 0};
  Vector2 lastContentSize_;
  int hScrollListener_ = 0, vScrollListener_ = 0;
};

}  // namespace engine
