/*
 * Arms a timer on press, which Update counts up while the mouse button or a touch stays down, and
 * calls StartDrag once the hold is long enough.
 */
#include "core/drag_collider.h"

#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "town/overworld_structure.h"

void DragCollider::OnColliderPressed() {
  DigitalCursor* cursor = DigitalCursor::main;
  // Presses ignored here do not arm the timer.
  if (cursor && (cursor->controlStyle == DigitalCursor::ControlStyle::controller || cursor->OverUI())) return;
  structure = GetComponentInParent<Overworld_Structure>();
  isDragging = true;
  isOnce = true;
  timer = 0;
}

void DragCollider::ReleasePress() {
  isDragging = false;
  isOnce = false;
}

void DragCollider::Update() {
  if (!isDragging) return;
  // The release may happen anywhere, not only over this collider.
  if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) {
    ReleasePress();
    return;
  }
  timer += float(engine::Time::deltaTime());
  if (timer > kHoldSeconds && isOnce) {
    if (structure) structure->StartDrag(false);
    timer = 0;
    // Cleared so that holding on cannot start a second drag; `isDragging` stays set until release.
    isOnce = false;
  }
}
