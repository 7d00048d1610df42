#include "core/digital_cursor.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void DigitalCursor::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void DigitalCursor::OnDestroy() {
  if (main == this) main = nullptr;
}
