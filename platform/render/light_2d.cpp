/*
 * Keeps a light in the render system's list while it is enabled; a copy takes the settings but
 * starts unlisted, so it joins through its own OnEnable.
 */
#include "platform/render/light_2d.h"

#include "platform/core/engine.h"
#include "platform/render/render_system.h"

namespace engine {

Light2D::Light2D(const Light2D& other)
    : Cloneable(other),
      lightType(other.lightType),
      color(other.color),
      intensity(other.intensity),
      pointLightInnerRadius(other.pointLightInnerRadius),
      pointLightOuterRadius(other.pointLightOuterRadius) {}

Light2D::~Light2D() {
  // The engine can be gone before the last lights are, hence the check before asking for the
  // render system.
  if (listed_ && Engine::running()) RenderSystem::current().Remove(this);
}

void Light2D::OnEnable() {
  RenderSystem::current().Add(this);
  listed_ = true;
}

void Light2D::OnDisable() {
  RenderSystem::current().Remove(this);
  listed_ = false;
}

}  // namespace engine
