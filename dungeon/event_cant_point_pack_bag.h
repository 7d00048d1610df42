#pragma once
// EventCantPointPackBag: while an event object carrying it exists, the item menu finds the item
// under the raw pointer instead of under the cursor.
#include "platform/core/component.h"

class EventCantPointPackBag : public engine::Cloneable<EventCantPointPackBag> {
 protected:
  void Start() override;
  void OnDestroy() override;
};
