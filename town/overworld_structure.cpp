// Overworld_Structure: the list of live structures and the structure's efficiency.
#include "town/overworld_structure.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_manager.h"

std::vector<Overworld_Structure*> Overworld_Structure::structures;

Overworld_Structure::Overworld_Structure(const Overworld_Structure& other) = default;

Overworld_Structure::~Overworld_Structure() { std::erase(structures, this); }

void Overworld_Structure::Awake() {
  if (std::find(structures.begin(), structures.end(), this) == structures.end()) structures.push_back(this);
}

void Overworld_Structure::GetEffectTotals() {
  currentEfficiencyBonus = startingEfficiency;
  for (const Modifier& modifier : appliedModifiers) currentEfficiencyBonus += modifier.efficiencyBonus;
}

bool Overworld_Structure::IsOutOfBOunds() const {
  const engine::Vector3 at = transform().position();
  return at.x < -26 || at.x > 39.5f || at.y < -27 || at.y > 26;
}

void Overworld_Structure::NaturalDelete() {
  if (removing_) return;
  removing_ = true;
  if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->RefundStructure(*this);
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main; meta && populationAdd != 0)
    MetaProgressSaveManager::AddResourcesToResourceList(
        {{Overworld_ResourceManager::ResourceType::Population, -populationAdd, 0}}, meta->resources);
  std::erase(structures, this);
  engine::Destroy(&gameObject());
}
