#pragma once
// PixelZoomer: drives a scene's pixel-perfect camera. It scales the reference resolution and
// pixels per unit with the player's resolution option and eases the camera between the zoom
// levels other code asks for (the town zooms out while building, in for a close-up talk).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class PixelPerfectCamera;
}

class PixelZoomer : public engine::Cloneable<PixelZoomer> {
 public:
  static inline PixelZoomer* main = nullptr;

  /// Authored; the camera on the same object when unset.
  engine::Ref<engine::PixelPerfectCamera> pixelPerfectCamera;
  /// The reference resolution the current zoom eases to, at the default resolution option.
  engine::Vector2 setResolution{1280, 720};
  /// The eased reference resolution (whole pixels), at the default resolution option.
  engine::Vector2 currentResolution{1280, 720};
  /// 0 when a zoom begins; 1 or more when it is done.
  float startTime = 1;
  float storedZoom = 1;

  static constexpr int kReferenceWidth = 1280;
  static constexpr int kReferenceHeight = 720;
  static constexpr int kAssetsPixelsPerUnit = 64;

  /// Asks for a zoom factor: 1 normal, below 1 shows more of the world, above 1 closer. Asking
  /// again for the current factor leaves the easing alone.
  void SetResolution(float percentageOfDefault);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
