#pragma once
// HideScrollBar: culling for a long scroll list: a row outside the viewport has its picture and
// children switched off, and gets back the children's states it had once it scrolls into view.
// `Setup` (the Space key) takes the list's rows.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class HideScrollBar : public engine::Cloneable<HideScrollBar> {
 public:
  struct ActiveChildren {
    struct ActiveChild {
      engine::Ref<engine::Transform> transform;
      bool active = true;
    };
    engine::Ref<engine::RectTransform> parentTransform;
    engine::Ref<engine::Image> parentImage;
    bool isCurrentlyVisible = true;
    std::vector<ActiveChild> activeChildren;
  };

  engine::Ref<engine::RectTransform> sliderContentTransform, viewportTransform;
  std::vector<ActiveChildren> activeChildren;
  /// Authored, read by nothing.
  std::vector<engine::Ref<engine::RectTransform>> sliderContentTransforms;
  std::vector<engine::Ref<engine::Image>> sliderContentImages;

  /// One row per child of the list's content, with its picture and its children's states.
  void Setup();
  /// The rectangle's world height lies between the viewport's bottom and top corners.
  [[nodiscard]] bool IsVisible(const engine::RectTransform& rectTransform) const;

 protected:
  void Update() override;
};
