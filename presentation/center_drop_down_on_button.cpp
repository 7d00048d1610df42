/*
 * Turns a selection into a scroll offset for the list that holds the entry, clamped to the
 * content's limits, along one axis: vertical wins if both are enabled.
 */
#include "presentation/center_drop_down_on_button.h"

#include <algorithm>

#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

void CenterDropDownOnButton::OnSelect(engine::BaseEventData&) { SetSliderMenu(&transform()); }

void CenterDropDownOnButton::SetSliderMenu(engine::Transform* entry) {
  if (!DigitalCursor::main || DigitalCursor::main->controlStyle != DigitalCursor::ControlStyle::controller) return;
  if (!entry || !entry->parent()) return;
  auto* item = entry->gameObject().GetComponent<engine::RectTransform>();
  // The content is taken to be the entry's direct parent; a wrapper in between would be moved
  // instead of the list.
  auto* content = entry->parent()->gameObject().GetComponent<engine::RectTransform>();
  auto* scroll = entry->gameObject().GetComponentInParent<engine::ScrollRect>();
  auto* view = scroll ? scroll->GetComponent<engine::RectTransform>() : nullptr;
  if (!item || !content || !view) return;
  const engine::Vector2 viewSize = view->rect().size();
  if (scroll->vertical) {
    const float highest = std::max(0.0f, content->rect().height - viewSize.y);
    // With a view 200 high and content 500 high, an entry at y -250 gives 150, in the middle; one
    // at -30 gives -70, which is clamped to 0.
    content->SetAnchoredPosition({0, std::clamp(-0.5f * viewSize.y - item->anchoredPosition().y, 0.0f, highest)});
  }
  else if (scroll->horizontal) {
    const engine::Vector2 pivot = content->pivot();
    content->SetPivot({0, 0.5f});
    const float half = 0.5f * content->sizeDelta().x;
    content->SetAnchoredPosition({std::clamp(0.5f * viewSize.x - item->anchoredPosition().x, -half, half), 0});
    content->SetPivot(pivot);
  }
}
