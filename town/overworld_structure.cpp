// Overworld_Structure: the list of live structures and the structure's efficiency.
#include "town/overworld_structure.h"

#include <algorithm>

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
