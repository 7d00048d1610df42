// Overworld_BuildingInterfaceLauncher: opening a building's window and its stored items.
#include "town/overworld_building_interface_launcher.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "run/item_storage.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"

std::vector<std::string>& Overworld_BuildingInterfaceLauncher::Items() {
  // The reference is to the live list: the window's grinding and the return to town storage change
  // the building's contents through it.
  auto* storage = GetComponent<ItemStorage>();
  return storage ? storage->storedItems : storedItems;
}

void Overworld_BuildingInterfaceLauncher::Interact() {
  Overworld_InteractiveObject::Interact();
  OpenInterface();
  // The card goes even when no window was opened, as the result of OpenInterface is not looked at.
  if (Overworld_Manager::main && Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
}

engine::GameObject* Overworld_BuildingInterfaceLauncher::OpenInterface() {
  if (exclamation) exclamation->SetActive(false);
  engine::GameObject* prefab = buildingInterfacePrefab.get();
  // A launcher without its own prefab borrows the one of the building entry with the same object
  // name. It serves this call only; the field stays empty.
  if (!prefab && Overworld_BuildingManager::main) {
    if (engine::GameObject* entry = Overworld_BuildingManager::main->GetBuilding(gameObject().name)) {
      if (auto* launcher = entry->GetComponentInChildren<Overworld_BuildingInterfaceLauncher>(true)) prefab = launcher->buildingInterfacePrefab.get();
    }
  }
  // The type is read from the prefab, before anything is made, because it decides which parent the
  // window gets.
  const auto* window = prefab ? prefab->GetComponent<Overworld_BuildingInterface>() : nullptr;
  if (!window) {
    engine::Debug::LogError("No building interface prefab found for " + gameObject().name);
    return nullptr;
  }
  switch (window->type) {
    case Overworld_BuildingInterface::Type::NewResearcher:
    case Overworld_BuildingInterface::Type::TownHall: {
      engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas");
      engine::GameObject* made = engine::Instantiate(*prefab, canvas ? &canvas->transform() : nullptr);
      // The window's Start takes its efficiency from this link, and its OnDestroy reports back
      // through it, so it has to be set right after the window is made.
      made->GetComponent<Overworld_BuildingInterface>()->overworld_BuildingInterfaceLauncher = this;
      return made;
    }
    case Overworld_BuildingInterface::Type::Grinder: {
      Overworld_InventoryManager* storage = Overworld_InventoryManager::main;
      // The grinder window is made under the inventory interface, so without one nothing opens.
      if (!storage || !storage->inventoryInterface) return nullptr;
      storage->ToggleInventory(Overworld_InventoryManager::ClickAction::NONE);
      engine::GameObject* made = engine::Instantiate(*prefab, transform().position(), 0, &storage->inventoryInterface->transform());
      auto* built = made->GetComponent<Overworld_BuildingInterface>();
      built->overworld_BuildingInterfaceLauncher = this;
      if (auto* panel = made->GetComponentInChildren<OverworldInventory>(true)) {
        // DoGrinding redraws this panel's pages through the link once the ground items are gone.
        built->overworldInventory = panel;
        panel->Setup(Items(), nullptr, Overworld_InventoryManager::ClickAction::NONE);
      }
      return made;
    }
    case Overworld_BuildingInterface::Type::Researcher: return nullptr;
  }
  return nullptr;
}

// The window's OnDestroy calls this; it does not destroy the window itself, it only brings the
// marks up to date.
void Overworld_BuildingInterfaceLauncher::CloseInterface() { Overworld_Structure::SetupAllExclamationPoints(); }

void Overworld_BuildingInterfaceLauncher::AddAllItemsToInventory() {
  std::vector<std::string>& items = Items();
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    meta->storedItems.insert(meta->storedItems.end(), items.begin(), items.end());
  }
  items.clear();
}

bool Overworld_BuildingInterfaceLauncher::DetermineIfResearchIsAvailableBool() {
  // The prefab's own research records are asked, so the answer needs no open window; a launcher
  // without a prefab answers false.
  auto* window = buildingInterfacePrefab ? buildingInterfacePrefab->GetComponent<Overworld_BuildingInterface>() : nullptr;
  return window && window->NewResearchIsAvailable();
}

void Overworld_BuildingInterfaceLauncher::DetermineIfResearchIsAvailable() {
  const bool available = DetermineIfResearchIsAvailableBool();
  engine::Debug::Log(available ? "New research is available" : "No new research is available");
  if (exclamation) exclamation->SetActive(available);
}

int Overworld_BuildingInterfaceLauncher::DetermineCompleteResearch() const {
  auto* window = buildingInterfacePrefab ? buildingInterfacePrefab->GetComponent<Overworld_BuildingInterface>() : nullptr;
  if (!window) return 0;
  // IsComplete reads each research's stored string again, so the records on the prefab are
  // refreshed while counting. A research without cost parts counts as complete.
  return int(std::count_if(window->researches.begin(), window->researches.end(),
                           [](Overworld_BuildingInterface::Research& research) { return research.IsComplete(); }));
}
