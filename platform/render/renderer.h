#pragma once
// The base of everything a camera draws: sorting layer and order, material, and the one call
// that turns the renderer into quads for a camera. Enabled renderers on active objects are
// listed with the render system, so a frame never searches the scene.
#include <string>

#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace engine {

class CameraView;

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);
  ~Renderer() override;

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  /// The material shared with other renderers (may be null).
  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(MaterialPtr material);
  /// This renderer's own material: made as a copy of the shared one on first use, so that
  /// changing it changes no other renderer.
  Material& material();

  /// Adds this renderer's quads (and masks) for the camera.
  virtual void Submit(DrawList& list, const CameraView& view) const = 0;

  /// Whether an enabled camera shows any of it now: it is drawn, between the camera's near and
  /// far planes, and some of its quads overlap the camera's viewport.
  [[nodiscard]] bool isVisible() const;
  /// Whether the scene's 2D lights shade its quads.
  [[nodiscard]] virtual bool lit() const noexcept { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  SortKey MakeSortKey() const;

 private:
  friend class RenderSystem;
  MaterialPtr sharedMaterial_;
  bool ownsMaterial_ = false;
  int listSlot_ = -1;
};

}  // namespace engine
