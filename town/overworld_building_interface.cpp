// Overworld_BuildingInterface: the window's start, its efficiency and closing, and the grinder.
#include "town/overworld_building_interface.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/langauge_manager.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "saves/meta_progress_save_manager.h"
#include "backpack/item_movement.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_inventory.h"
#include "town/overworld_resource_display_panel.h"
#include "town/overworld_structure.h"
#include "town/storage_catalogue.h"
#include "town/town_hall_button.h"

namespace {

// Common, and whatever else has no case, counts once, so a grid value is never below the item's
// cell count.
float RarityFactor(Item2::Rarity rarity) {
  switch (rarity) {
    case Item2::Rarity::Uncommon: return 1.5f;
    case Item2::Rarity::Rare: return 2;
    case Item2::Rarity::Legendary: return 3;
    default: return 1;
  }
}

/// The shortest decimal that reads back as the number: 112.5, 80, 100.
std::string Decimal(float number) {
  // Thirty-two characters hold the shortest form of a float, and to_chars writes no terminating
  // zero, so the string is cut at the returned end.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, number).ptr;
  return std::string(text, end);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void ShowComponent(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void Overworld_BuildingInterface::Awake() {
  // A missing object, or one without a Button, is passed over, so a window can do without these
  // buttons.
  auto bind = [](const engine::Ref<engine::GameObject>& object, std::function<void()> action) {
    if (auto* pressed = object ? object->GetComponent<engine::Button>() : nullptr) pressed->onClick.AddListener(std::move(action));
  };
  bind(closeButton, [this] { Close(); });
  // The type must be set before Awake, as the action is chosen once here; the other two types get
  // only the close button bound.
  if (type == Type::Grinder) bind(button, [this] { DoGrinding(); });
  if (type == Type::Researcher) bind(button, [this] { DoResearch(); });
}

void Overworld_BuildingInterface::Start() {
  if (type == Type::NewResearcher) SetupResearches();
  if (titleText && descriptorText) {
    const std::string key = Item2::GetDisplayName(gameObject().name);
    titleText->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key);
    descriptorText->gameObject().SetActive(false);
  }
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    // A building is entered once under its display name; the search before the push keeps a second
    // opening from adding it again.
    const std::string name = Item2::GetDisplayName(gameObject().name);
    auto& discovered = meta->researchBuildingsDiscovered;
    if (std::find(discovered.begin(), discovered.end(), name) == discovered.end()) discovered.push_back(name);
  }
  if (researchedAlreadyText) researchedAlreadyText->gameObject().SetActive(false);
  if (selectedBuildingText) selectedBuildingText->gameObject().SetActive(false);
  if (type == Type::TownHall) {
    const auto launchers = engine::FindObjectsOfType<Overworld_BuildingInterfaceLauncher>();
    for (TownHallButton* choice : gameObject().GetComponentsInChildren<TownHallButton>(true)) {
      choice->gameObject().SetActive(choice->IsVisible(launchers));
    }
  }
  // The launcher's OpenInterface sets this link only after Instantiate returns. Read any earlier
  // it would be null, and the window would fall back to 100 percent.
  const auto* structure = overworld_BuildingInterfaceLauncher ? overworld_BuildingInterfaceLauncher->GetComponent<Overworld_Structure>() : nullptr;
  if (structure) {
    currentEfficiencyBonus = structure->currentEfficiencyBonus;
    SetEfficiencyText(currentEfficiencyBonus);
  } else {
    currentEfficiencyBonus = 100;
    ShowComponent(efficiencyText, false);
  }
}

void Overworld_BuildingInterface::OnEnable() { engine::Debug::Log(gameObject().name + " enabled"); }

void Overworld_BuildingInterface::OnDisable() { engine::Debug::Log(gameObject().name + " disabled"); }

void Overworld_BuildingInterface::OnDestroy() {
  // A stored string is what counts as seen, so storing an unseen research would end its time as
  // new. For seen ones this saves the favourite flag, which SetFavorite changes in memory only.
  for (const Research& research : researches) {
    if (research.HasBeenSeen()) research.Store();
  }
  if (overworld_BuildingInterfaceLauncher) overworld_BuildingInterfaceLauncher->CloseInterface();
}

void Overworld_BuildingInterface::SetEfficiencyText(float percent) {
  if (!efficiencyText) return;
  std::string line = LangaugeManager::main ? LangaugeManager::main->GetTextByKey("bumoef1") : "bumoef1";
  std::string number = Decimal(percent) + "%";
  // The translated line carries "/x" where the number goes: 112.5 puts "112.5%" there. A line
  // without that mark is shown unchanged.
  if (const size_t at = line.find("/x"); at != std::string::npos) line.replace(at, 2, number);
  efficiencyText->SetText(line);
  if (LangaugeManager::main) LangaugeManager::main->SetFont(efficiencyText->transform());
}

// At 125 percent the factor is 1.25: 10 of a resource becomes 12 for a grinder (12.5 rounds to the
// even side) and 8 for a researcher. Other types keep the entries, with amount 0.
Overworld_BuildingInterface::Resources Overworld_BuildingInterface::GetResourcesWithEfficiency(const Resources& amounts) const {
  Resources changed;
  const float factor = currentEfficiencyBonus / 100.f;
  for (const auto& entry : amounts) {
    int amount = 0;
    if (type == Type::Grinder) amount = int(engine::Numbers::RoundHalfEven(factor * float(entry.amount)));
    if (type == Type::Researcher) amount = int(engine::Numbers::RoundHalfEven(float(entry.amount) / factor));
    changed.push_back({entry.type, amount});
  }
  return changed;
}

int Overworld_BuildingInterface::ConsiderGridValue(const engine::GameObject& item) {
  const Item2* stats = item.GetComponent<Item2>();
  const float cells = float(ItemMovement::GetSpacesNeededStatic(item));
  // Three cells at Uncommon make 4.5 and round to 4; five make 7.5 and round to 8. An object
  // without Item2 counts as Common.
  return int(engine::Numbers::RoundHalfEven(cells * RarityFactor(stats ? stats->rarity : Item2::Rarity::Common)));
}

Overworld_BuildingInterface::Resources Overworld_BuildingInterface::GrindingTotal(int& value) const {
  value = 0;
  Resources extras;
  if (overworld_BuildingInterfaceLauncher) {
    for (const std::string& name : overworld_BuildingInterfaceLauncher->Items()) {
      // A name the catalogue does not know adds nothing; it stays in the building's list.
      Item2* item = town::CatalogueItem(name);
      if (!item) continue;
      extras = Overworld_ResourceManager::AddResources(extras, item->resourcesToGet);
      value += ConsiderGridValue(item->gameObject());
    }
  }
  Resources rates;
  for (const ResourceMultiplier& rate : resourceMultipliers) {
    // The rate is applied to the summed value, so rounding happens once per rate: two items worth
    // 1 at rate 0.5 give 1, where rounding each alone would give 0.
    rates.push_back({rate.resourceType, int(engine::Numbers::RoundHalfEven(rate.multiplier * float(value)))});
  }
  return Overworld_ResourceManager::AddResources(rates, extras);
}

void Overworld_BuildingInterface::UpdateGrindingValue() {
  if (type != Type::Grinder) return;
  int value = 0;
  const Resources total = GrindingTotal(value);
  ShowComponent(resourceDisplayPanelBeforeBonus, true);
  ShowComponent(resourceDisplayPanel, true);
  // The value is 0 when the building is empty or holds only unknown names; the button and the
  // efficiency line then go, while both panels stay.
  ShowComponent(efficiencyText, value != 0);
  Show(button, value != 0);
  if (resourceDisplayPanelBeforeBonus) resourceDisplayPanelBeforeBonus->SetupResources(total);
  if (resourceDisplayPanel) resourceDisplayPanel->SetupResources(GetResourcesWithEfficiency(total));
}

void Overworld_BuildingInterface::DoGrinding() {
  int value = 0;
  // Counted before the names are erased below, since the total is read from that same list.
  const Resources total = GrindingTotal(value);
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    Overworld_ResourceManager::ChangeResourceAmountBy(meta->resources, GetResourcesWithEfficiency(total), 1);
    meta->AddMetaProgressMarker(MetaProgressSaveManager::Marker::soldSomethingInTown);
  }
  // What was ground goes; a name the catalogue does not know (an item of a mod not loaded now)
  // was worth nothing and stays for when it is known again.
  if (overworld_BuildingInterfaceLauncher) {
    // The test matches the one in GrindingTotal, so exactly the names that were counted are
    // removed.
    std::erase_if(overworld_BuildingInterfaceLauncher->Items(), [](const std::string& name) { return town::CatalogueItem(name) != nullptr; });
  }
  if (overworldInventory) overworldInventory->UpdatePages();
  if (Overworld_ResourceManager::main) Overworld_ResourceManager::main->UpdateCounters();
  // No known name is left in the building now, so the value comes out 0 and the grind button
  // hides.
  UpdateGrindingValue();
}

void Overworld_BuildingInterface::Close() {
  // Destroying the window leads to OnDestroy, which stores the seen researches and refreshes the
  // exclamation points once more through the launcher.
  Overworld_Structure::SetupAllExclamationPoints();
  engine::Destroy(&gameObject());
}

void Overworld_BuildingInterface::DeactivateButton() { Show(button, false); }
