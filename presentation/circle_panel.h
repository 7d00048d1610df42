#pragma once
// CirclePanel: a loading spinner: its picture turns clockwise at a steady speed.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class RectTransform;
}

class CirclePanel : public engine::Cloneable<CirclePanel> {
 public:
  engine::Ref<engine::RectTransform> imgLoading;
  /// Degrees per second.
  float loadingSpeed = 20;

 protected:
  void Update() override;
};
