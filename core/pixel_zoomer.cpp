/*
 * Eases a whole-pixel reference resolution towards the requested one, then scales it by the
 * resolution option and writes it to the camera each frame. SetResolution only sets the goal and
 * restarts the timer; Update does the moving. One instance at a time, held in main, does this
 * work.
 */
#include "core/pixel_zoomer.h"

#include <algorithm>

#include "core/singleton.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

using engine::Numbers::RoundHalfEven;
using engine::Numbers::RoundToInt;

void PixelZoomer::Awake() {
  if (main) {
    engine::Destroy(this);
    return;
  }
  main = this;
  if (!pixelPerfectCamera) pixelPerfectCamera = GetComponent<engine::PixelPerfectCamera>();
}

void PixelZoomer::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the zoomer in charge.
  if (main == this) main = nullptr;
}

void PixelZoomer::Start() {
  if (main != this) return;  // a second zoomer is on its way out
  startTime = 0;
  // No stored zoom equals 1 now, so the call below is not dropped as a repeat.
  storedZoom = 0;
  SetResolution(1);
  if (engine::PixelPerfectCamera* camera = pixelPerfectCamera.get()) {
    camera->assetsPPU = kAssetsPixelsPerUnit;
    camera->refResolutionX = kReferenceWidth;
    camera->refResolutionY = kReferenceHeight;
  }
  currentResolution = {float(kReferenceWidth), float(kReferenceHeight)};
}

void PixelZoomer::SetResolution(float percentageOfDefault) {
  if (percentageOfDefault == storedZoom) return;
  storedZoom = percentageOfDefault;
  startTime = 0;
  // Zoom 2 gives 640 by 360, zoom 0.5 gives 2560 by 1440.
  setResolution = {RoundHalfEven(float(kReferenceWidth) / percentageOfDefault),
                   RoundHalfEven(float(kReferenceHeight) / percentageOfDefault)};
}

void PixelZoomer::Update() {
  if (main != this) return;
  if (startTime < 1) {
    // Each frame covers a growing share (the time elapsed) of what is left, in whole pixels.
    const float share = std::clamp(startTime, 0.0f, 1.0f);
    // With startTime at 0.5, a width of 1280 going to 640 becomes 960.
    currentResolution = {RoundHalfEven(currentResolution.x + share * (setResolution.x - currentResolution.x)),
                         RoundHalfEven(currentResolution.y + share * (setResolution.y - currentResolution.y))};
    startTime += float(engine::Time::deltaTime());
  } else {
    startTime = 1;
    currentResolution = {RoundHalfEven(setResolution.x), RoundHalfEven(setResolution.y)};
  }
  const int option = Singleton::Instance ? Singleton::Instance->resolutionX : kReferenceWidth;
  const float scale = float(option) / float(kReferenceWidth);
  if (engine::PixelPerfectCamera* camera = pixelPerfectCamera.get()) {
    // Scaling both keeps the view's extent: option 1920 gives 1920 / 96, the same 20 units as 1280
    // / 64.
    camera->assetsPPU = RoundToInt(scale * float(kAssetsPixelsPerUnit));
    camera->refResolutionX = RoundToInt(scale * currentResolution.x);
    camera->refResolutionY = RoundToInt(scale * currentResolution.y);
  }
}
