#pragma once
// ContentHandle: lets one finger drag a panel's content up and down while the pointer is over it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/event_handlers.h"

namespace engine {
class RectTransform;
}

class ContentHandle : public engine::Cloneable<ContentHandle>, public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  /// The one entered last.
  static inline ContentHandle* instance = nullptr;

  bool isEnter = false;
  /// Kept each frame; nothing reads them.
  engine::Vector3 lastPosition;
  float delta = 0;
  engine::Ref<engine::RectTransform> rectTransform;

  ~ContentHandle() override;

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { isEnter = false; }
};
