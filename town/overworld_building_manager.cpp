// Overworld_BuildingManager: refunds.
#include "town/overworld_building_manager.h"

#include "saves/meta_progress_save_manager.h"
#include "town/overworld_structure.h"

void Overworld_BuildingManager::RefundStructure(const Overworld_Structure& structure) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  std::vector<MetaProgressSaveManager::ResourceToAdd> refund;
  for (const Overworld_ResourceManager::Resource& cost : structure.costs) refund.push_back({cost.type, cost.amount, 0});
  MetaProgressSaveManager::AddResourcesToResourceList(refund, meta->resources);
}
