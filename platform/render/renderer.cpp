/*
 * Ties a renderer's lifetime to the render system's list, gives it a material of its own on
 * demand, and tests whether a camera shows it. OnEnable lists it and OnDisable takes it out; a
 * negative listSlot_ counts as not listed, which the destructor and isVisible both rely on.
 * Visibility runs the same Submit that drawing uses.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sorting_layers.h"

namespace engine {

// A renderer that owns its material gives the copy a clone, so editing one leaves the other alone;
// a shared material stays shared. listSlot_ is left at -1, so the copy is unlisted until enabled.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      sharedMaterial_(other.ownsMaterial_ && other.sharedMaterial_ ? std::make_shared<Material>(*other.sharedMaterial_)
                                                                   : other.sharedMaterial_),
      ownsMaterial_(other.ownsMaterial_) {}

Renderer::~Renderer() {
  // The render system is reached through the engine, which may already have stopped when a
  // renderer is destroyed.
  if (listSlot_ >= 0 && Engine::running()) RenderSystem::current().Remove(this);
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_ = false;
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *sharedMaterial_;
}

void Renderer::OnEnable() { RenderSystem::current().Add(this); }
void Renderer::OnDisable() { RenderSystem::current().Remove(this); }

bool Renderer::isVisible() const {
  if (listSlot_ < 0 || !Engine::running()) return false;
  // Asks the renderer for its quads for each camera, so every kind of renderer answers alike.
  static DrawList quads;
  const float z = transform().position().z;
  for (const Camera* camera : RenderSystem::current().cameras()) {
    const CameraView view = camera->View();
    if (!view.Shows(z)) continue;
    quads.Clear();
    Submit(quads, view);
    const Rect& viewport = view.pixelRect();
    for (const DrawQuad& quad : quads.quads()) {
      const Vector2 corners[3] = {quad.origin + quad.axisX, quad.origin + quad.axisY, quad.origin + quad.axisX + quad.axisY};
      float x0 = quad.origin.x, x1 = quad.origin.x, y0 = quad.origin.y, y1 = quad.origin.y;
      for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
      }
      // Tests the quad's bounding box, so a rotated quad can count by its empty corners. Merely
      // touching the viewport's edge doesn't count.
      if (x1 > viewport.xMin() && x0 < viewport.xMax() && y1 > viewport.yMin() && y0 < viewport.yMax()) return true;
    }
  }
  return false;
}

SortKey Renderer::MakeSortKey() const {
  return {SortingLayers::current().ValueOf(sortingLayerName), sortingOrder, transform().position().z};
}

}  // namespace engine
