// Button presses.
#include "platform/ui/button.h"

namespace engine {

void Button::Press() {
  // Left clicks and submits both end here, so a disabled or non-interactable button ignores either
  // one.
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
