#include "town/overworld_building_interface_launcher.h"

#include "town/return_stored_items.h"

void Overworld_BuildingInterfaceLauncher::AddAllItemsToInventory() { town::ReturnStoredItems(gameObject()); }

void Overworld_BuildingInterfaceLauncher::DetermineIfResearchIsAvailable() {
  if (exclamation) exclamation->SetActive(false);
}
