#include "core/digital_cursor_interface.h"

#include <limits>

#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace {
bool Eligible(const engine::Selectable& s) {
  return s.IsInteractable() && s.gameObject().activeInHierarchy() && s.navigation.mode != engine::NavigationMode::None;
}
}  // namespace

engine::Selectable* DigitalCursorInterface::GetClosestSelectable(engine::Vector2 point) const {
  engine::Selectable* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (engine::Selectable* s : gameObject().GetComponentsInChildren<engine::Selectable>()) {
    if (!Eligible(*s)) continue;
    engine::Vector3 p = s->transform().position();
    float d = engine::Vector2::Distance({p.x, p.y}, point);
    if (d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  }
  return best;
}

void DigitalCursorInterface::OnEnable() {
  if (DigitalCursor* cursor = DigitalCursor::main) cursor->digitalCursorInterface = this;
}

void DigitalCursorInterface::OnDisable() {
  DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor || cursor->digitalCursorInterface.get() != this) return;
  cursor->EndInteractionWithDigitalCursorInterface();
  engine::EventSystem* events = engine::EventSystem::current();
  if (events && events->currentSelectedGameObject() &&
      events->currentSelectedGameObject()->transform().IsChildOf(transform())) {
    events->SetSelectedGameObject(nullptr);
  }
}
