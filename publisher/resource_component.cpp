/*
 * Finds templates by path, checking first so a missing one yields null.
 */
#include "publisher/resource_component.h"

#include "platform/core/templates.h"

engine::GameObject* ResourceComponent::LoadAsset(const std::string& assetName) const {
  return engine::Templates::Has(assetName) ? engine::Templates::Get(assetName) : nullptr;
}
