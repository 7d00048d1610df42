#pragma once
// The orthographic camera. It shows the world around its position inside its viewport
// rectangle; with a PixelPerfectCamera beside it, the scale is set by the reference resolution
// (1280x720 at 64 pixels per unit): whole multiples when the viewport is larger, the fitting
// fraction when it is smaller (a zoomed-out reference resolution shows more of the world).
//
// Screen points are pixels from the bottom-left of the screen (or of the target texture);
// viewport points run 0..1 across the camera's rectangle; z is carried through unchanged.
#include <cmath>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

/// How world units map to target pixels for one camera and one target size.
class CameraView {
 public:
  CameraView(Vector2 cameraPosition, float pixelsPerUnit, Rect pixelRect, float nearZ = -INFINITY, float farZ = INFINITY)
      : position_(cameraPosition), scale_(pixelsPerUnit), pixelRect_(pixelRect), nearZ_(nearZ), farZ_(farZ) {}
  Vector2 ToPixel(Vector3 world) const {
    return {(world.x - position_.x) * scale_ + pixelRect_.center().x,
            (world.y - position_.y) * scale_ + pixelRect_.center().y};
  }
  Vector2 ToWorld(Vector2 pixel) const {
    return {(pixel.x - pixelRect_.center().x) / scale_ + position_.x,
            (pixel.y - pixelRect_.center().y) / scale_ + position_.y};
  }
  float pixelsPerUnit() const { return scale_; }
  const Rect& pixelRect() const { return pixelRect_; }
  Vector2 position() const { return position_; }
  /// Whether something at world depth z lies between the camera's near and far planes.
  [[nodiscard]] bool Shows(float z) const noexcept { return z >= nearZ_ && z <= farZ_; }

 private:
  Vector2 position_;
  float scale_;
  Rect pixelRect_;
  float nearZ_, farZ_;  // world depths of the near and far planes
};

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Cloneable<Camera> {
 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  /// The viewport within the target, normalised.
  Rect rect{0, 0, 1, 1};
  /// Cameras draw in increasing depth.
  float depth = 0;
  /// Half the visible height in world units; used when no PixelPerfectCamera sits beside.
  float orthographicSize = 5;
  /// How far in front of the camera (along z) things start and stop being drawn.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// When set, the camera draws into this texture instead of the screen.
  TexturePtr targetTexture;

  /// The first enabled camera tagged "MainCamera" (else the first enabled camera).
  static Camera* main();

  /// Size of what the camera draws into: its target texture, or the screen.
  Vector2Int targetSize() const;
  Rect pixelRect() const;
  int pixelWidth() const { return int(pixelRect().width); }
  int pixelHeight() const { return int(pixelRect().height); }
  /// Target pixels per world unit.
  float pixelsPerUnit() const;
  /// The half height actually shown, in world units.
  float visibleOrthographicSize() const { return pixelRect().height / (2 * pixelsPerUnit()); }
  CameraView View() const { return ViewFor(targetSize()); }
  CameraView ViewFor(Vector2Int target) const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  /// Draws the scene now into `targetTexture` (nothing without one).
  void Render();
  /// Draws the scene now into a new picture of that size, as into a target of that size; the
  /// camera's own target stays as it was. An RGB24 picture is opaque.
  [[nodiscard]] TexturePtr RenderToPicture(int width, int height, TextureFormat format = TextureFormat::RGBA32);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float PixelsPerUnitFor(const Rect& pixels) const;
  bool listed_ = false;
};

/// Pixel-perfect settings for the camera on the same object.
class PixelPerfectCamera : public Cloneable<PixelPerfectCamera> {
 public:
  int assetsPPU = 64;
  int refResolutionX = 1280;
  int refResolutionY = 720;
};

}  // namespace engine
