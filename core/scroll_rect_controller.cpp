/*
 * Moves the content of a scroll view by setting its anchored position, in one of two ways picked
 * each frame from the cursor's control style. Start collects the rectangles both ways need, and
 * Update does nothing while one of them or the cursor is missing.
 */
#include "core/scroll_rect_controller.h"

#include "core/cursor_ui_point.h"
#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/input/input_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace {

/// Below 0 gives 0, otherwise above `high` gives `high` (so 0 wins when `high` is negative).
float ClampOffset(float value, float high) {
  if (value < 0) return 0;
  return value > high ? high : value;
}

}  // namespace

void ScrollRectController::Start() {
  scrollRect = GetComponent<engine::ScrollRect>();
  if (!scrollRect) {
    // Without a scroll view there is nothing to drive, so the component removes itself and leaves
    // the object.
    engine::Destroy(this);
    return;
  }
  scrollRectTransform = GetComponent<engine::RectTransform>();
  contentSlider = scrollRect->content;
}

void ScrollRectController::Update() {
  const DigitalCursor* cursor = DigitalCursor::main;
  if (!scrollRect || !scrollRectTransform || !contentSlider || !cursor) return;
  if (cursor->controlStyle == DigitalCursor::ControlStyle::cursor) {
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0 && scrollRectTransform->ContainsWorldPoint(CursorPointFor(*this))) ScrollWithWheel(wheel);
  } else {
    CentreOnSelection();
  }
}

void ScrollRectController::ScrollWithWheel(float wheel) {
  const engine::Rect view = scrollRectTransform->rect();
  const engine::Rect content = contentSlider->rect();
  const engine::Vector3 scale = contentSlider->transform().localScale();
  const engine::Vector2 offset = contentSlider->anchoredPosition();
  if (scrollRect->vertical) {
    // Content shorter than the view has nowhere to scroll.
    if (content.height * scale.y < view.height) return;
    // The limit is the scaled content height less the view height. With content 1000, view 400 and
    // scale 1 it is 600; a wheel step of 0.1 takes offset 250 to 150, and a further 0.2 stops at
    // 0.
    contentSlider->SetAnchoredPosition({0, ClampOffset(offset.y - kWheelSpeed * wheel, content.height * scale.y - view.height)});
  } else if (scrollRect->horizontal) {
    contentSlider->SetAnchoredPosition({ClampOffset(offset.x - kWheelSpeed * wheel, content.width * scale.x - view.width), 0});
  }
}

void ScrollRectController::CentreOnSelection() {
  const engine::EventSystem* events = engine::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // A selection elsewhere in the interface must not move this list.
  if (!selected || !selected->transform().IsChildOf(transform())) return;
  const engine::Rect view = scrollRectTransform->rect();
  const engine::Rect content = contentSlider->rect();
  if (!scrollRect->vertical || content.height * contentSlider->transform().localScale().y < view.height) return;
  engine::Transform& list = contentSlider->transform();
  for (int i = 0; i < list.childCount(); ++i) {
    engine::Transform* entry = list.GetChild(i);
    auto* entryRect = entry->gameObject().GetComponent<engine::RectTransform>();
    // The selection may sit deep inside an entry, so the direct child of the content that holds it
    // is searched for.
    if (!entryRect || !selected->transform().IsChildOf(*entry)) continue;
    // In a view 400 high, an entry at y -500 gives -200 + 500 = 300. One at y -100 gives -100,
    // which is held at 0, so the first entries stay off centre.
    contentSlider->SetAnchoredPosition({0, ClampOffset(-0.5f * view.height - entryRect->anchoredPosition().y, content.height - view.height)});
  }
}
