#pragma once
// ItemShaderManager: the scene's item materials (the plain item and the outlined carving, treat
// and blessing looks), each with its outline thickness "_Thick".
#include "platform/core/component.h"
#include "platform/render/material.h"

class ItemShaderManager : public engine::Cloneable<ItemShaderManager> {
 public:
  /// Stored by number: never reorder.
  enum class MaterialType : int { defaultItem = 0, defaultCarving = 1, defaultTreat = 2, defaultBlessing = 3 };

  static inline ItemShaderManager* main = nullptr;

  engine::MaterialPtr defaultItemMaterial;
  engine::MaterialPtr defaultCarvingMaterial;
  engine::MaterialPtr defaultBlessingMaterial;
  engine::MaterialPtr defaultTreatMaterial;

  [[nodiscard]] const engine::MaterialPtr& GetMaterial(MaterialType type) const;
  /// Every sprite renderer of the object and its children, inactive ones too, shares the material.
  void SetMaterial(engine::GameObject& object, MaterialType type) const;

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
