#pragma once
// CameraHandle: keeps the picture 16:9 on any window. A window narrower than 16:9 when the
// camera starts keeps the pixel-perfect camera and is letterboxed (equal bars above and below);
// one of 16:9 or wider is shown full-window at orthographic size 4.8 without pixel snapping.
// Later changes of the window's aspect only fit the viewport again.
#include "platform/core/component.h"

namespace engine {
class Camera;
}

class CameraHandle : public engine::Cloneable<CameraHandle> {
 public:
  static constexpr float kTargetAspect = 1.7777778f;
  static constexpr float kWideOrthographicSize = 4.8f;

  /// The one-time zoom step is done, or not needed (a letterboxed window).
  bool isStart = false;
  engine::Ref<engine::Camera> targetCamera;
  /// Width over height of the window when the view was last fitted.
  float startWindowAspect = 0;

  void SetCameraAspectRatio(float targetAspect);
  void ResetCameraViewport();
  void SetCameraViewport(float x, float y, float width, float height);

 protected:
  void Start() override;
  void Update() override;
};
