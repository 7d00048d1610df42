#pragma once
// MouseTest: the object follows the mouse at the main camera's depth, drawn at z 100.
#include "platform/core/component.h"

namespace engine {
class Camera;
}

class MouseTest : public engine::Cloneable<MouseTest> {
 public:
  engine::Ref<engine::Camera> mainCamera;

 protected:
  void Start() override;
  void Update() override;
};
