#pragma once
// The root of a UI tree. A screen-space canvas covers the screen, and its rectangle is the
// screen divided by the scale factor, so children laid out in reference pixels keep their
// proportions on any screen. An overlay canvas lives in screen pixels (origin bottom-left); a
// camera canvas is placed in front of its camera in world units, so its controls' world
// corners compare directly with world positions (a cursor, a collider).
//
// Canvases take pointer rays in order of sorting order (higher on top). An overlay canvas draws
// over every camera; a camera canvas draws among its camera's renderers, and a world canvas among
// every camera's, sorted with them by sorting layer and order (then depth). A nested canvas shares
// its parent's layer and order unless it overrides the sorting.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas> {
 public:
  Canvas() = default;
  Canvas(const Canvas& other);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;
  /// The camera a ScreenSpaceCamera canvas faces (Camera::main() when unset) and how far in
  /// front of it the canvas stands.
  Ref<Camera> worldCamera;
  float planeDistance = 100;

  int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// The sorting layer it draws in ("Default" unless set).
  const std::string& sortingLayer() const;
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  RectTransform& rectTransform() const;

  /// Where a screen point lands in this canvas's world space, and back.
  Vector2 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector3 world) const;
  /// The camera a camera canvas is fitted to, or null (then it acts as an overlay).
  Camera* camera() const;

  /// Graphics whose nearest canvas is this one, in order of enabling.
  const std::vector<Graphic*>& graphics() const { return graphics_; }

  /// Fits a root screen-space canvas to the screen (a camera canvas to its camera's viewport),
  /// with the scale its CanvasScaler asks for; the UI system calls it when the screen changes.
  void FitToScreen();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphic;
  int sortingOrder_ = 0;
  std::string sortingLayer_ = "Default";
  float scaleFactor_ = 1;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine
