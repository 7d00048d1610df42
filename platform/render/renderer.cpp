#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/render/sorting_layers.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      sharedMaterial_(other.ownsMaterial_ && other.sharedMaterial_ ? std::make_shared<Material>(*other.sharedMaterial_)
                                                                   : other.sharedMaterial_),
      ownsMaterial_(other.ownsMaterial_) {}

Renderer::~Renderer() {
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

SortKey Renderer::MakeSortKey() const {
  return {SortingLayers::current().ValueOf(sortingLayerName), sortingOrder, transform().position().z};
}

}  // namespace engine
