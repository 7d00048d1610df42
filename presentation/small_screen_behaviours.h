#pragma once
// Small behaviours authored screens put on single objects to keep them readable, aligned or
// moving: a child that stays on its side when its parent is mirrored, a canvas on the camera's
// pixel grid, a turning image, a backdrop stretched to the screen's aspect, an animation started
// a frame late, and the marker of texts that take no selection.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class PixelPerfectCamera;
}  // namespace engine

/// Keeps its remembered local x on the same side of a mirrored parent.
class CantFilp : public engine::Cloneable<CantFilp> {
 public:
  engine::Vector3 localPos;

 protected:
  void Start() override;
  void Update() override;
};

/// Stands at the pixel-perfect camera's position, snapped to its pixel grid, after each frame.
class PixelPefectCanvas : public engine::Cloneable<PixelPefectCanvas> {
 public:
  engine::Ref<engine::PixelPerfectCamera> pixelPerfectCamera;

 protected:
  void Start() override;
  void LateUpdate() override;
};

/// Turns `image` by `speed` degrees clockwise every frame (per frame, not per second).
class Rotate : public engine::Cloneable<Rotate> {
 public:
  engine::Ref<engine::Transform> image;
  float speed = 1;

 protected:
  void Update() override;
};

/// Stretches a 16:9 backdrop across the screen's aspect.
class WorldFitterToCamera : public engine::Cloneable<WorldFitterToCamera> {
 protected:
  void Update() override;
};

/// Starts its animator a whole number of seconds from the shared generator later: the draw
/// lies in [0, 1), so the next frame, but it moves the run's random state as authored.
class RandomizeAnimation : public engine::Cloneable<RandomizeAnimation> {
 public:
  engine::Ref<engine::Animator> animator;

 protected:
  void Start() override;

 private:
  engine::Coroutine StartLater();
};

/// Carried by authored texts; no behaviour of its own.
class DeselectText : public engine::Cloneable<DeselectText> {};
