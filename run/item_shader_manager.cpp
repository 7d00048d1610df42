#include "run/item_shader_manager.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

const engine::MaterialPtr& ItemShaderManager::GetMaterial(MaterialType type) const {
  switch (type) {
    case MaterialType::defaultCarving: return defaultCarvingMaterial;
    case MaterialType::defaultTreat: return defaultTreatMaterial;
    case MaterialType::defaultBlessing: return defaultBlessingMaterial;
    case MaterialType::defaultItem: break;
  }
  return defaultItemMaterial;
}

void ItemShaderManager::SetMaterial(engine::GameObject& object, MaterialType type) const {
  const engine::MaterialPtr& material = GetMaterial(type);
  for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->SetSharedMaterial(material);
  }
}
