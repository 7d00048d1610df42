#pragma once
// TemplateSpawner: makes a copy of a template where it is told, when a scene event asks.
#include "platform/core/component.h"

class TemplateSpawner : public engine::Cloneable<TemplateSpawner> {
 public:
  /// Where the copy stands. Stored by number: never reorder.
  enum class SpawnPosition : int { zero = 0, thisPosition = 1, parentPosition = 2, templatePosition = 3, thisXtemplateY = 4 };

  SpawnPosition spawnPosition = SpawnPosition::zero;
  engine::Ref<engine::GameObject> templateToSpawn;
  /// Where the copy goes; this object's own parent when unset.
  engine::Ref<engine::Transform> parent;

  /// The copy made, or none without a template.
  engine::GameObject* Spawn();
};
