/*
 * Gives items one shared material per type through a single manager, which registers itself in
 * Awake. Until then SetMaterial does nothing, so objects passed to it earlier keep the materials
 * they have.
 */
#include "run/item_shader_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"

void ItemShaderManager::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
}

const engine::MaterialPtr& ItemShaderManager::GetMaterial(MaterialType type) const {
  // Static because the function returns a reference: the empty pointer has to outlive the call.
  static const engine::MaterialPtr none;
  switch (type) {
    case MaterialType::defaultItem: return defaultItemMaterial;
    case MaterialType::defaultCarving: return defaultCarvingMaterial;
    case MaterialType::defaultTreat: return defaultTreatMaterial;
    case MaterialType::defaultBlessing: return defaultBlessingMaterial;
  }
  return none;
}

void ItemShaderManager::SetMaterial(engine::GameObject* ob, MaterialType materialType) {
  if (!ob || !main) return;
  const engine::MaterialPtr& material = main->GetMaterial(materialType);
  for (engine::SpriteRenderer* renderer : ob->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->SetSharedMaterial(material);
  }
}
