/*
 * Converts between world, screen and viewport points and draws the scene into textures.
 * Conversions go through a CameraView built afresh from the transform, rect and target size, so a
 * changed field takes effect on the next call. Enabling lists the camera with the RenderSystem,
 * and main() searches that same list.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/system/display.h"
#include "platform/render/render_system.h"
#include "platform/render/software_rasterizer.h"

namespace engine {

// Copies the settings but not listed_: the copy is in no list until its own OnEnable adds it. A
// new setting must be added here by hand. The target texture is shared with the source, not
// duplicated.
Camera::Camera(const Camera& other)
    : Cloneable(other),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      rect(other.rect),
      depth(other.depth),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      targetTexture(other.targetTexture) {}

// Covers a camera destroyed while still listed, which would leave a dangling pointer in the render
// system's list.
Camera::~Camera() {
  if (listed_ && Engine::running()) RenderSystem::current().Remove(this);
}

void Camera::OnEnable() {
  RenderSystem::current().Add(this);
  listed_ = true;
}

void Camera::OnDisable() {
  RenderSystem::current().Remove(this);
  listed_ = false;
}

// Null when no engine runs, no render system exists or no camera is listed, so callers must check.
Camera* Camera::main() {
  if (!Engine::running()) return nullptr;
  auto* system = Engine::current().FindService<RenderSystem>();
  if (!system) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : system->cameras()) {
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

Vector2Int Camera::targetSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  return Vector2Int{Screen::width(), Screen::height()};
}

Rect Camera::pixelRect() const { return ViewFor(targetSize()).pixelRect(); }

float Camera::pixelsPerUnit() const { return View().pixelsPerUnit(); }

// A 1920x1080 viewport on a 1280x720 reference has ratio 1.5, floored to 1, giving 64 pixels per
// unit at 64 PPU; 640x360 has ratio 0.5 and gives 32. The lower limit of 0.001 matters because
// ViewFor and ToWorld divide by the result.
float Camera::PixelsPerUnitFor(const Rect& pixels) const {
  if (const auto* pixelPerfect = GetComponent<PixelPerfectCamera>(); pixelPerfect && pixelPerfect->enabled()) {
    float refX = float(std::max(1, pixelPerfect->refResolutionX));
    float refY = float(std::max(1, pixelPerfect->refResolutionY));
    float ratio = std::min(pixels.width / refX, pixels.height / refY);
    // Larger screens scale the art by whole pixels; smaller ones (or a zoomed-out reference)
    // show the whole reference area.
    if (ratio >= 1) ratio = std::floor(ratio);
    return std::max(1e-3f, float(pixelPerfect->assetsPPU) * ratio);
  }
  // The orthographic size is half the height: 720 pixels at size 5 give 72 pixels per unit.
  return std::max(1e-3f, pixels.height / (2 * std::max(1e-3f, orthographicSize)));
}

CameraView Camera::ViewFor(Vector2Int target) const {
  // Both edges are clamped separately, so a rect hanging over the side is cropped, not shifted: x
  // -0.25 with width 1 covers 0 to 0.75.
  Rect normal{Mathf::Clamp01(rect.x), Mathf::Clamp01(rect.y), 0, 0};
  normal.width = Mathf::Clamp01(rect.x + rect.width) - normal.x;
  normal.height = Mathf::Clamp01(rect.y + rect.height) - normal.y;
  Rect pixels{std::round(normal.x * float(target.x)), std::round(normal.y * float(target.y)),
              std::round(normal.width * float(target.x)), std::round(normal.height * float(target.y))};
  float scale = PixelsPerUnitFor(pixels);
  Vector3 position = transform().position();
  // Pixel-perfect: the camera moves in whole target pixels, so art never shimmers.
  Vector2 snapped{std::round(position.x * scale) / scale, std::round(position.y * scale) / scale};
  // The planes become world depths: a camera at z -10 with planes 0.3 and 1000 shows z from -9.7
  // to 990.
  return CameraView(snapped, scale, pixels, position.z + nearClipPlane, position.z + farClipPlane);
}

// The z returned is the distance from the camera along z; ScreenToWorldPoint adds the camera's z
// back, so a round trip keeps the depth.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 p = View().ToPixel(world);
  return {p.x, p.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 w = View().ToWorld({screen.x, screen.y});
  return {w.x, w.y, transform().position().z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect pixels = pixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

void Camera::Render() {
  if (!targetTexture) return;
  SoftwareRasterizer rasterizer(*targetTexture);
  RenderSystem::current().RenderCamera(*this, rasterizer);
  rasterizer.EndFrame();
}

TexturePtr Camera::RenderToPicture(int width, int height, TextureFormat format) {
  TexturePtr kept = std::move(targetTexture);
  // Swapping in a target of the requested size makes targetSize(), and so the whole view, follow
  // that size. The result is then read into a second texture that has the requested format.
  targetTexture = std::make_shared<Texture2D>(width, height);
  Render();
  auto picture = std::make_shared<Texture2D>(width, height, format);
  picture->ReadPixels(*targetTexture, Rect{0, 0, float(width), float(height)}, 0, 0);
  picture->Apply();
  targetTexture = std::move(kept);
  return picture;
}

}  // namespace engine
