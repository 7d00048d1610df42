// Overworld_ResourceManager: what the resource counters show.
#include "town/overworld_resource_manager.h"

#include <algorithm>

#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"

void Overworld_ResourceManager::UpdateCounters() {
  if (MetaProgressSaveManager::main) resources = MetaProgressSaveManager::main->resources;
}

void Overworld_ResourceManager::UpdateResourcesToGain() {
  resourcesToGain.clear();
  if (!MetaProgressSaveManager::main || !Overworld_Manager::main || !Overworld_Manager::main->IsBuildingMode()) return;
  for (const Resource& gain : MetaProgressSaveManager::main->GetResoucesToGain()) {
    if (gain.amount > 0) resourcesToGain.push_back(gain);
  }
}
