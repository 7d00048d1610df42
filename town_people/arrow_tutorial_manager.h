#pragma once
// ArrowTutorialManager: the town's one tutorial arrow, which the build buttons, tutorials and the
// new-run button point at a screen element: it sits on the middle of the element's top edge.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

class ArrowTutorialManager : public engine::Cloneable<ArrowTutorialManager> {
 public:
  static inline ArrowTutorialManager* instance = nullptr;

  engine::Ref<engine::GameObject> arrow;
  /// Authored but not consulted: the run button points the arrow itself.
  engine::Ref<engine::RectTransform> newRunButton;
  engine::Ref<engine::RectTransform> target;

  void PointArrow(engine::RectTransform* t);
  /// Hides the arrow; the target stays.
  void HideArrow();

 protected:
  void Awake() override;
  void Start() override { HideArrow(); }
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
