// Moving a scroll view's content and keeping it inside the viewport.
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace engine {

// Scrolls by changing the content's anchored position, and compares content and viewport as boxes
// in the viewport's local space. Wheel steps and normalized positions go through MoveContent,
// while a drag sets the position from where it began; both then clamp, update the scrollbars,
// store the position and invoke onValueChanged. LateUpdate clamps and syncs after changes made
// elsewhere, which it finds by comparing position and size with the stored ones. Scrollbars also
// drive the content through listeners held between OnEnable and OnDisable.
RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  auto* own = GetComponent<RectTransform>();
  return own ? *own : *gameObject().AddComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = viewRect().rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  if (!content) return ViewBounds();
  RectTransform& view = viewRect();
  // Starts inside out so that the first corner sets both ends. Taking all four corners gives a
  // correct enclosing box even when the content is scaled or rotated against the viewport.
  Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (Vector3 corner : content->GetWorldCorners()) {
    Vector2 p = view.transform().InverseTransformPoint(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

Vector2 ScrollRect::normalizedPosition() const {
  Bounds c = ContentBounds(), v = ViewBounds();
  auto along = [](float cMin, float cMax, float vMin, float vMax) {
    float excess = (cMax - cMin) - (vMax - vMin);
    // For a view from 0 to 100, content from -300 to 100 has an excess of 300 and gives 1, its
    // high end; content from 0 to 400 gives 0. Content that fits gives 0 and avoids a division by
    // zero.
    return excess <= 0 ? 0.0f : (vMin - cMin) / excess;
  };
  return {along(c.min.x, c.max.x, v.min.x, v.max.x), along(c.min.y, c.max.y, v.min.y, v.max.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
  if (!content) return;
  Bounds c = ContentBounds(), v = ViewBounds();
  Vector2 delta;
  float excessX = (c.max.x - c.min.x) - (v.max.x - v.min.x);
  float excessY = (c.max.y - c.min.y) - (v.max.y - v.min.y);
  // The inverse of normalizedPosition: with an excess of 300 and a view starting at 0, n = 0.5
  // wants the content to start at -150. An axis without excess is left alone.
  if (excessX > 0) delta.x = (v.min.x - n.x * excessX) - c.min.x;
  if (excessY > 0) delta.y = (v.min.y - n.y * excessY) - c.min.y;
  MoveContent(delta);
}

void ScrollRect::MoveContent(Vector2 delta) {
  if (!content || delta.sqrMagnitude() == 0) return;
  // The content moves in the viewport's space; its anchored position is in its parent's.
  Vector3 worldDelta = viewRect().transform().TransformPoint(delta) - viewRect().transform().TransformPoint({});
  Transform* parent = content->transform().parent();
  // Subtracting the converted origin cancels the translation, so the delta is converted as a
  // direction, with rotation and scale only.
  Vector2 localDelta = parent ? Vector2(parent->InverseTransformPoint(worldDelta) - parent->InverseTransformPoint({})) : Vector2(worldDelta);
  content->SetAnchoredPosition(content->anchoredPosition() + localDelta);
  KeepInside();
  SyncScrollbars();
  // Read back after clamping, so that LateUpdate does not take this move for one made elsewhere.
  lastPosition_ = content->anchoredPosition();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::KeepInside() {
  if (!content || movementType != MovementType::Clamped) return;
  Bounds c = ContentBounds(), v = ViewBounds();
  Vector2 offset;
  auto fix = [](float cMin, float cMax, float vMin, float vMax, bool alignLow) {
    // Content 60 long in a view from 0 to 100 is placed at 0 to 60 when aligned low and at 40 to
    // 100 otherwise.
    if (cMax - cMin <= vMax - vMin) return alignLow ? vMin - cMin : vMax - cMax;
    // Longer content can leave a gap at one end only, so a single correction is enough.
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0.0f;
  };
  offset.x = fix(c.min.x, c.max.x, v.min.x, v.max.x, true);   // short content sits at the left
  offset.y = fix(c.min.y, c.max.y, v.min.y, v.max.y, false);  // and at the top
  // Corrections shorter than 0.0001 are dropped, so rounding errors do not keep rewriting the
  // position.
  if (offset.sqrMagnitude() < 1e-8f) return;
  Vector3 worldOffset = viewRect().transform().TransformPoint(offset) - viewRect().transform().TransformPoint({});
  Transform* parent = content->transform().parent();
  Vector2 local = parent ? Vector2(parent->InverseTransformPoint(worldOffset) - parent->InverseTransformPoint({})) : Vector2(worldOffset);
  content->SetAnchoredPosition(content->anchoredPosition() + local);
}

void ScrollRect::SyncScrollbars() {
  Bounds c = ContentBounds(), v = ViewBounds();
  Vector2 n = normalizedPosition();
  auto size = [](float cMin, float cMax, float vMin, float vMax) {
    float cs = cMax - cMin;
    // The handle shows the visible share: a view of 100 over content of 400 gives 0.25, and
    // content without length fills the bar.
    return cs <= 0 ? 1.0f : Mathf::Clamp01((vMax - vMin) / cs);
  };
  if (Scrollbar* h = horizontalScrollbar.get()) {
    h->SetSize(size(c.min.x, c.max.x, v.min.x, v.max.x));
    h->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* s = verticalScrollbar.get()) {
    s->SetSize(size(c.min.y, c.max.y, v.min.y, v.max.y));
    s->SetValueWithoutNotify(n.y);
  }
}

void ScrollRect::OnEnable() {
  if (Scrollbar* h = horizontalScrollbar.get()) {
    // The listener captures `this`, so its handle is kept for OnDisable to remove it.
    hScrollListener_ = h->onValueChanged.AddListener([this](float x) { SetHorizontalNormalizedPosition(x); });
  }
  if (Scrollbar* s = verticalScrollbar.get()) {
    vScrollListener_ = s->onValueChanged.AddListener([this](float y) { SetVerticalNormalizedPosition(y); });
  }
}

void ScrollRect::OnDisable() {
  if (Scrollbar* h = horizontalScrollbar.get()) h->onValueChanged.RemoveListener(hScrollListener_);
  if (Scrollbar* s = verticalScrollbar.get()) s->onValueChanged.RemoveListener(vScrollListener_);
}

void ScrollRect::LateUpdate() {
  // Content moved by code or resized by its layout: keep it inside and the bars in step.
  if (!content) return;
  Vector2 position = content->anchoredPosition();
  Vector2 size = content->rect().size();
  if (position == lastPosition_ && size == lastContentSize_) return;
  KeepInside();
  SyncScrollbars();
  lastPosition_ = content->anchoredPosition();
  lastContentSize_ = size;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !content) return;
  dragStartPointer_ = eventData.position;
  dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !content) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->scaleFactor() : 1;
  // Measured from the start of the drag rather than from the last event, so content held at an
  // edge returns to its place when the pointer does. Dividing by the scale turns screen pixels
  // into canvas units: 100 pixels at scale 2 move it by 50.
  Vector2 moved = (eventData.position - dragStartPointer_) / scale;
  Vector2 target = dragStartContent_ + Vector2{horizontal ? moved.x : 0, vertical ? moved.y : 0};
  content->SetAnchoredPosition(target);
  KeepInside();
  SyncScrollbars();
  lastPosition_ = content->anchoredPosition();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  Vector2 delta = eventData.scrollDelta;
  delta.y = -delta.y;  // turning the wheel up shows what is above
  // A view that scrolls along one axis takes the stronger wheel axis, so an ordinary wheel also
  // moves a horizontal list. This must happen before the unused axis is cleared below.
  if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  MoveContent(delta * scrollSensitivity);
}

}  // namespace engine
