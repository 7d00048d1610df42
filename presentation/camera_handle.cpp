/*
 * Fits the viewport once at the start and again whenever the window's aspect differs from the last
 * one fitted; isStart guards the one-time zoom step.
 */
#include "presentation/camera_handle.h"

#include "platform/render/camera.h"
#include "platform/system/display.h"

namespace {

float WindowAspect() { return float(engine::Screen::width()) / float(engine::Screen::height()); }

}  // namespace

void CameraHandle::Start() {
  if (!targetCamera) targetCamera = GetComponent<engine::Camera>();
  SetCameraAspectRatio(kTargetAspect);
}

void CameraHandle::Update() {
  if (!isStart) {
    if (auto* pixelPerfect = GetComponent<engine::PixelPerfectCamera>()) pixelPerfect->SetEnabled(false);
    if (targetCamera) targetCamera->orthographicSize = kWideOrthographicSize;
    isStart = true;
  }
  if (WindowAspect() != startWindowAspect) SetCameraAspectRatio(kTargetAspect);
}

void CameraHandle::SetCameraAspectRatio(float targetAspect) {
  startWindowAspect = WindowAspect();
  // A 4:3 window gives 1.333 / 1.778 = 0.75: the view is 0.75 of the height and starts at 0.125.
  const float scale = startWindowAspect / targetAspect;
  if (scale < 1) {
    SetCameraViewport(0, (1 - scale) * 0.5f, 1, scale);
    // Set during Start, this stops the first Update from switching pixel-perfect off.
    isStart = true;
  } else {
    ResetCameraViewport();
  }
}

void CameraHandle::ResetCameraViewport() { SetCameraViewport(0, 0, 1, 1); }

void CameraHandle::SetCameraViewport(float x, float y, float width, float height) {
  if (targetCamera) targetCamera->rect = {x, y, width, height};
}
