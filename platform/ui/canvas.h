#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: its world space is screen
// pixels (origin bottom-left) and its rectangle is the screen divided by the scale factor, so
// children laid out in reference pixels keep their proportions on any screen.
//
// Canvases draw and take pointer rays in order of sorting order (higher on top); a nested
// canvas shares its parent's order unless it overrides the sorting.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Cloneable<Canvas> {
 public:
  Canvas() = default;
  Canvas(const Canvas& other);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;

  int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  RectTransform& rectTransform() const;

  /// Where a screen point lands in this canvas's world space.
  Vector2 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector3 world) const;

  /// Graphics whose nearest canvas is this one, in order of enabling.
  const std::vector<Graphic*>& graphics() const { return graphics_; }

  /// Fits a root screen-space canvas to the screen, with the scale its CanvasScaler asks for;
  /// the UI system calls it when the screen changes.
  void FitToScreen();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphic;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine
