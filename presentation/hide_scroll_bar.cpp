/*
 * Switches list rows off and on as they cross the viewport's edges. `Setup` records the rows and
 * must have run before `Update` has anything to cull; after that, `Update` acts only on rows whose
 * visibility has changed.
 */
#include "presentation/hide_scroll_bar.h"

#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

void HideScrollBar::Setup() {
  activeChildren.clear();
  if (!sliderContentTransform) return;
  for (engine::Transform* row : sliderContentTransform->gameObject().transform().children()) {
    // A new row counts as visible, so one that lies outside the viewport is switched off by the
    // next pass in `Update`.
    ActiveChildren& made = activeChildren.emplace_back();
    made.parentTransform = row->gameObject().GetComponent<engine::RectTransform>();
    made.parentImage = row->gameObject().GetComponent<engine::Image>();
    for (engine::Transform* child : row->children()) made.activeChildren.push_back({child, child->gameObject().activeSelf()});
  }
}

bool HideScrollBar::IsVisible(const engine::RectTransform& rectTransform) const {
  // Without a viewport each row counts as visible, so nothing is culled.
  if (!viewportTransform) return true;
  const auto corners = viewportTransform->GetWorldCorners();
  const float y = rectTransform.gameObject().transform().position().y;
  // Corner 0 is at the bottom and corner 1 at the top. Only the row's position point is compared;
  // its height plays no part.
  return y >= corners[0].y && y <= corners[1].y;
}

void HideScrollBar::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Setup();
  for (ActiveChildren& row : activeChildren) {
    if (!row.parentTransform) continue;
    const bool visible = IsVisible(*row.parentTransform);
    // Besides saving work, this protects the saved states: running the hiding branch again on a
    // hidden row would record its switched-off children as inactive, and they would not come back.
    if (visible == row.isCurrentlyVisible) continue;
    row.isCurrentlyVisible = visible;
    if (row.parentImage) row.parentImage->SetEnabled(visible);
    for (ActiveChildren::ActiveChild& child : row.activeChildren) {
      if (!child.transform) continue;
      if (visible) {
        child.transform->gameObject().SetActive(child.active);
      } else {
        child.active = child.transform->gameObject().activeSelf();
        child.transform->gameObject().SetActive(false);
      }
    }
  }
}
