#pragma once
// ItemShaderManager: the scene's item materials (the plain item and the outlined carving, treat
// and blessing looks), each with its outline thickness "_Thick". One per scene: a second one
// destroys its whole object.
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

  /// The material of the type; none for a value outside the four.
  [[nodiscard]] const engine::MaterialPtr& GetMaterial(MaterialType type) const;
  /// Every sprite renderer of the object and its children, inactive ones too, takes the scene
  /// manager's material of the type (a value outside the four clears their material). Nothing
  /// for a missing object or without a manager.
  static void SetMaterial(engine::GameObject* ob, MaterialType materialType);

 protected:
  void Awake() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
