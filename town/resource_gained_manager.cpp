/*
 * Turns the store's pending yields, or one given amount, into panels cloned under a shared parent.
 * The panels do the granting and counting themselves once SetResource starts them.
 */
#include "town/resource_gained_manager.h"

#include "core/singleton.h"
#include "platform/core/numbers.h"
#include "platform/core/templates.h"
#include "saves/meta_progress_save_manager.h"
#include "town/resource_gained_panel.h"

ResourceGainedPanel* ResourceGainedManager::NewPanel() {
  // Without a prefab no panel is made, and both callers then skip the entry.
  if (!resourceGainedPanelPrefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*resourceGainedPanelPrefab, resourceGainedPanelParent.get());
  return made->GetComponent<ResourceGainedPanel>();
}

void ResourceGainedManager::ShowResourcePanels() {
  if (!Singleton::Instance || !Singleton::Instance->storyMode || !MetaProgressSaveManager::main) return;
  for (const MetaProgressSaveManager::ResourceToAdd& entry : MetaProgressSaveManager::main->resourcesToAdd) {
    if (entry.amount == 0) continue;
    if (ResourceGainedPanel* panel = NewPanel()) {
      // The bonus is a fraction-bearing number in the store but a whole amount on the panel, so it
      // is rounded here.
      panel->SetResource(entry.type, entry.amount, engine::Numbers::RoundToInt(entry.currentEfficiencyBonus));
    }
  }
}

void ResourceGainedManager::ShowResourcePanel(Overworld_ResourceManager::ResourceType type, int amount, float speed) {
  ResourceGainedPanel* panel = NewPanel();
  if (!panel) return;
  // Speed goes in before SetResource, which starts the routine that uses it.
  panel->SetSpeed(speed);
  panel->SetResource(type, ResourceGainedPanel::ResourceOrigin{"Gold", amount});
}
