// Canvas sorting, scaling and fitting to the screen.
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_renderer.h"
#include "platform/ui/ui_system.h"

namespace engine {

// Written by hand so that graphics_ stays empty in the copy: those pointers name graphics under
// the original canvas. A field added to the class must be added here too, or copies get its
// default.
Canvas::Canvas(const Canvas& other)
    : Cloneable(other),
      renderMode(other.renderMode),
      overrideSorting(other.overrideSorting),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      sortingOrder_(other.sortingOrder_),
      sortingLayer_(other.sortingLayer_),
      scaleFactor_(other.scaleFactor_) {}

bool Canvas::isRootCanvas() const {
  Transform* parent = transform().parent();
  // The search starts at the parent so that this canvas does not count as its own ancestor.
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return root;
}

// Climbs from canvas to canvas until one overrides the sorting or is the root. A nested canvas
// holding 9 under a root holding 5 reports 5 until overrideSorting is set.
int Canvas::sortingOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder_;
  return transform().parent()->gameObject().GetComponentInParent<Canvas>()->sortingOrder();
}

const std::string& Canvas::sortingLayer() const {
  if (overrideSorting || isRootCanvas()) return sortingLayer_;
  return transform().parent()->gameObject().GetComponentInParent<Canvas>()->sortingLayer();
}

RectTransform& Canvas::rectTransform() const {
  auto* rect = GetComponent<RectTransform>();
  return rect ? *rect : *gameObject().AddComponent<RectTransform>();
}

void Canvas::SetScaleFactor(float factor) {
  // FitToScreen divides by the factor, so zero and negative values are ignored.
  if (factor <= 0) return;
  scaleFactor_ = factor;
  FitToScreen();
}

Camera* Canvas::camera() const {
  if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  return worldCamera ? worldCamera.get() : Camera::main();
}

void Canvas::FitToScreen() {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  // A camera canvas covers what its camera draws: the camera's viewport, letterboxed or not.
  Camera* cam = camera();
  const Vector2Int full = UiSystem::current().screenSize();
  const Rect area = cam ? cam->pixelRect() : Rect{0, 0, float(full.x), float(full.y)};
  const Vector2Int screen{int(std::lround(area.width)), int(std::lround(area.height))};
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
    // An enabled scaler replaces whatever SetScaleFactor stored. The lower bound keeps the
    // divisions below away from zero.
    scaleFactor_ = std::max(scaler->ScaleFor(screen), 1e-4f);
  }
  RectTransform& rect = rectTransform();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0.5f, 0.5f});
  // A 1920x1080 area at scale 1.5 gives a rectangle of 1280x720 canvas units.
  rect.SetSizeDelta({area.width / scaleFactor_, area.height / scaleFactor_});
  if (!(transform().localEulerAngles() == Vector3{})) transform().SetLocalEulerAngles({});
  // Only what changed is written: a camera canvas is refitted every frame.
  Vector3 position{area.center().x, area.center().y, 0};
  float scale = scaleFactor_;
  // At scale factor 1.5 and 100 pixels per unit, the transform's scale becomes 0.015.
  if (cam) {
    // Canvas units become screen pixels through the camera: world units per pixel times scale.
    scale = scaleFactor_ / cam->pixelsPerUnit();
    position = cam->ScreenToWorldPoint(position);
    // The depth from the conversion is replaced, so planeDistance is measured along z from the
    // camera.
    position.z = cam->transform().position().z + planeDistance;
  }
  if (!(transform().localScale() == Vector3{scale, scale, 1})) transform().SetLocalScale({scale, scale, 1});
  if (!(transform().localPosition() == position)) {
    rect.SetAnchoredPosition(position);
    transform().SetLocalPosition(position);
  }
}

// The outermost canvas decides, because only it is fitted to a camera. Without a camera, world
// space is screen pixels and the point comes back unchanged.
Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
  const Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  if (Camera* cam = root->camera()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return screen;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  const Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  if (Camera* cam = root->camera()) return cam->WorldToScreenPoint(world);
  return world;
}

void Canvas::Awake() {
  // Called for its side effect: it adds a RectTransform when the object has none.
  rectTransform();
}

void Canvas::OnEnable() {
  UiRenderer::Install();
  UiSystem::current().Add(this);
  FitToScreen();
}

void Canvas::OnDisable() {
  // Once the engine is no longer running, the UI system is not touched.
  if (Engine::running()) UiSystem::current().Remove(this);
}

}  // namespace engine
