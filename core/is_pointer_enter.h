#pragma once
// IsPointerEnter: on a UI element, whether the pointer is over it.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

class IsPointerEnter : public engine::Cloneable<IsPointerEnter>,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
 public:
  bool isPointer = false;

  void OnPointerEnter(engine::PointerEventData&) override { isPointer = true; }
  void OnPointerExit(engine::PointerEventData&) override { isPointer = false; }
};
