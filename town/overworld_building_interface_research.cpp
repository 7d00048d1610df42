// Overworld_BuildingInterface: research records, their strings, what is offered, completion and
// the rows of a building.
#include <algorithm>

#include "heroes/character.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/ui/text_label.h"
#include "core/langauge_manager.h"
#include "run/missions.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_marker_names.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town/research_unlock_bar.h"
#include "town/selling_tile.h"

namespace {

using Research = Overworld_BuildingInterface::Research;
using Marker = MetaProgressSaveManager::Marker;
using Hero = Character::CharacterName;

bool Holds(Marker marker) { return MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(marker); }

/// The marker that tells a hero is unlocked; `none` for the heroes that need none.
Marker HeroMarker(Hero hero) {
  switch (hero) {
    case Hero::Vaduzur: return Marker::unlockedVaduzur;
    case Hero::VE8: return Marker::unlockedVE8;
    case Hero::Zuvizuvu: return Marker::unlockedZuvizuvu;
    case Hero::Zodo: return Marker::unlockedVuzi;
    default: return Marker::none;
  }
}

bool ItemConditionsHold(const Item2& item) {
  std::vector<MetaProgressSaveManager::MetaProgressCondition> conditions;
  for (const auto& condition : item.conditions) {
    if (condition) conditions.push_back(*condition);
  }
  return MetaProgressSaveManager::ConditionsMet(conditions);
}

}  // namespace

// The name is also the key of the research string and its prefix, so renaming the item object or
// the mission parts a research from its saved progress.
std::string Research::GetName() const {
  if (item) return item->name;
  if (mission) return mission->name;
  return name;
}

// Part numbers run through the three lists in this order: with two resources, one item type and
// one named item, part 2 is the item type and part 3 the named item.
int Research::PartCount() const { return int(resourcesRequired.size() + itemTypesRequired.size() + itemsRequired.size()); }

void Research::SetupList() {
  if (mission) {
    type = Type::Mission;
  } else if (item) {
    type = Type::Item;
  } else if (!name.empty() && type != Type::MetaProgressMarker) {
    // A bare name counts as lore unless the research was authored as a marker, since both kinds
    // keep their key in the same field.
    type = Type::lore;
  } else {
    type = Type::MetaProgressMarker;
  }
  submittedAlready.assign(size_t(PartCount()), false);
}

// The record is rebuilt from meta progress, so changes that were not stored are lost. A null
// window keeps the earlier link, and with no stored string all parts stay unpaid.
void Research::Load(Overworld_BuildingInterface* window) {
  if (window) overworld_BuildingInterface = window;
  isFavorite = false;
  SetupList();
  const std::string researchName = GetName();
  if (researchName.empty() || !MetaProgressSaveManager::main) return;
  const std::string stored = MetaProgressSaveManager::main->GetNewResearch(researchName);
  if (stored.empty()) return;
  // For a research named Axe with two parts, "Axe10!" leaves "10!": part 0 paid, part 1 open, and
  // a favourite.
  const std::string flags = stored.size() > researchName.size() ? stored.substr(researchName.size()) : std::string();
  const size_t parts = submittedAlready.size();
  for (size_t i = 0; i < flags.size(); ++i) {
    // The favourite mark stands right after the last part, at the index equal to parts, so it must
    // be tested before the break.
    if (flags[i] == '!') isFavorite = true;
    if (i >= parts) break;
    if (flags[i] == '1') submittedAlready[i] = true;
  }
}

std::string Research::Stringify() const {
  std::string text = GetName();
  // The digits follow the order of the cost lists; reordering those lists in a research would
  // shift saved payments to other parts.
  for (bool submitted : submittedAlready) text += submitted ? '1' : '0';
  if (isFavorite) text += '!';
  return text;
}

void Research::Store() const {
  if (MetaProgressSaveManager::main && !GetName().empty()) MetaProgressSaveManager::main->AddNewResearch(GetName(), Stringify());
}

bool Research::HasBeenSeen() const {
  // Any stored string means seen, even one with all parts unpaid, so the first Store ends the
  // research's time as new.
  return MetaProgressSaveManager::main && !GetName().empty() && !MetaProgressSaveManager::main->GetNewResearch(GetName()).empty();
}

bool Research::IsComplete() {
  // Reloading first makes the answer follow meta progress. With no parts, all_of is true on the
  // empty list, so a free research is complete. The overload with a part number reads memory only.
  Load(nullptr);
  return std::all_of(submittedAlready.begin(), submittedAlready.end(), [](bool submitted) { return submitted; });
}

bool Research::IsComplete(int part) const { return part >= 0 && part < int(submittedAlready.size()) && submittedAlready[size_t(part)]; }

void Research::SubmitCost(int part) {
  if (submittedAlready.empty()) SetupList();
  if (part < 0 || part >= int(submittedAlready.size())) return;
  submittedAlready[size_t(part)] = true;
  // The payment is stored before completion is considered, so a partly paid research keeps what
  // was given.
  Store();
  if (std::any_of(submittedAlready.begin(), submittedAlready.end(), [](bool submitted) { return !submitted; })) return;
  Complete();
}

void Research::Complete() {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  // The link comes from Load with a window; a research that was never given one adds no building
  // marker.
  if (overworld_BuildingInterface && overworld_BuildingInterface->metaProgressMarker != Marker::none) {
    meta->AddMetaProgressMarker(overworld_BuildingInterface->metaProgressMarker, 1);
  }
  Overworld_Manager* town = Overworld_Manager::main;
  switch (type) {
    case Type::Item:
      if (!item) break;
      // The three component checks are independent: an object is unlocked as an item, a structure
      // or a tile for each of those components it carries.
      if (Item2* unlocked = item->GetComponent<Item2>()) {
        meta->UnlockItem(*unlocked);
        if (town) town->OpenNewItemsWindow({unlocked});
      }
      if (item->GetComponent<Overworld_Structure>() && Overworld_BuildingManager::main) Overworld_BuildingManager::main->AddBuilding(item->name);
      if (item->GetComponent<SellingTile>() && Overworld_BuildingManager::main) Overworld_BuildingManager::main->AddTile(item->name);
      break;
    case Type::Mission:
      if (!mission) break;
      if (std::find(meta->missionsUnlocked.begin(), meta->missionsUnlocked.end(), mission->name) == meta->missionsUnlocked.end()) {
        meta->missionsUnlocked.push_back(mission->name);
      }
      if (town) town->OpenNewMissionWindow(mission);
      break;
    case Type::lore:
      if (Overworld_InventoryManager::main) Overworld_InventoryManager::main->AddLore(name);
      break;
    case Type::MetaProgressMarker: {
      const auto& names = EnumNames<Marker>::names;
      if (const auto it = std::find(names.begin(), names.end(), name); it != names.end()) {
        // The position in the names is cast to the marker, which relies on the names standing in
        // enum order from 0. An unknown name adds nothing.
        meta->AddMetaProgressMarker(Marker(it - names.begin()), 1);
      }
      break;
    }
  }
  static constexpr std::pair<Marker, const char*> kZones[] = {{Marker::unlockedDeepCave, "UnLockedDeepCave"},
                                                              {Marker::unlockedBramble, "UnLockedBramble"},
                                                              {Marker::unlockedEnchantedSwamp, "UnLockedEnchantedSwamp"},
                                                              {Marker::unlockedMagmaCore, "UnLockedMagmaCore"},
                                                              {Marker::unlockedFrozenHeart, "UnLockedFrozenHeart"}};
  // This follows the rewards so that a zone marker added just above already counts.
  for (const auto& [marker, achievement] : kZones) {
    if (!meta->HasMetaProgressMarker(marker)) continue;
    AchievementAbstractor::Instance().ConsiderAchievement(achievement);
    break;
  }
}

bool Research::Available() const {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  for (const engine::Ref<engine::GameObject>& required : itemsRequired) {
    const Item2* needed = required ? required->GetComponent<Item2>() : nullptr;
    if (!needed) continue;
    if (!ItemConditionsHold(*needed)) return false;
    // Unlocked items are looked up by display name, so the object name is converted before the
    // search. Without meta progress such an item counts as locked.
    if (needed->storyModeAvailabilityType == Item2::AvailabilityType::UnlockDependent) {
      const std::string shown = Item2::GetDisplayName(required->name);
      if (!meta || std::find(meta->itemsUnlocked.begin(), meta->itemsUnlocked.end(), shown) == meta->itemsUnlocked.end()) return false;
    }
  }
  if (const Item2* unlocked = item ? item->GetComponent<Item2>() : nullptr) {
    if (!ItemConditionsHold(*unlocked)) return false;
    const auto& heroes = unlocked->validForCharacters;
    // An empty list, or one with Dadod, needs no marker. Otherwise one held marker is enough: an
    // item for VE8 and Zodo passes this check as soon as the marker of either is held.
    if (!heroes.empty() && std::find(heroes.begin(), heroes.end(), Hero::Dadod) == heroes.end()) {
      const bool anyUnlocked = std::any_of(heroes.begin(), heroes.end(), [](Hero hero) {
        const Marker marker = HeroMarker(hero);
        return marker != Marker::none && Holds(marker);
      });
      if (!anyUnlocked) return false;
    }
  }
  if (mission && mission->validForCharacter) {
    const Marker marker = HeroMarker(mission->validForCharacter->characterName);
    // A hero who needs no marker passes here, unlike in the item check above, where only held
    // markers count.
    if (marker != Marker::none && !Holds(marker)) return false;
  }
  return MetaProgressSaveManager::ConditionsMet(conditions);
}

std::vector<ResearchUnlockBar*> Overworld_BuildingInterface::GetResearchBars() {
  // Pointers are sorted, which leaves researches itself in its own order; that vector must not
  // grow while they are in use.
  std::vector<Research*> ordered;
  for (Research& research : researches) {
    research.Load(this);
    ordered.push_back(&research);
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](Research* a, Research* b) {
    const bool aDone = a->IsComplete(), bDone = b->IsComplete();
    if (aDone != bDone) return !aDone;
    if (a->isFavorite != b->isFavorite) return a->isFavorite;
    // The higher value first puts markers (3) before lore (2), missions (1) and items (0).
    if (a->type != b->type) return int(a->type) > int(b->type);
    return a->GetName() < b->GetName();
  });
  std::vector<ResearchUnlockBar*> bars;
  for (Research* research : ordered) {
    research->Load(this);
    if (!research->Available() || !unlockBarPrefab) continue;
    // Made in place: a row's pictures join the canvas they are made under.
    engine::GameObject* made = engine::Instantiate(*unlockBarPrefab, unlockBarParent ? &unlockBarParent->transform() : nullptr);
    auto* bar = made->GetComponent<ResearchUnlockBar>();
    if (!bar) continue;
    bar->Setup(*research, this);
    bar->SetLauncherSprite(true);
    bars.push_back(bar);
  }
  return bars;
}

void Overworld_BuildingInterface::SetupResearches() {
  if (!unlockBarParent) return;
  engine::Transform& parent = unlockBarParent->transform();
  // Counting down keeps the indexes right whether or not Destroy takes the child away at once.
  for (int i = parent.childCount() - 1; i >= 0; --i) engine::Destroy(&parent.GetChild(i)->gameObject());
  for (ResearchUnlockBar* bar : GetResearchBars()) {
    bar->transform().SetParent(&parent, false);
    bar->transform().SetLocalScale({1, 1, 1});
  }
}

bool Overworld_BuildingInterface::NewResearchIsAvailable() {
  // Both tests read authored fields and meta progress, not the paid flags, so no Load is needed
  // and a prefab can be asked.
  return std::any_of(researches.begin(), researches.end(), [](const Research& research) { return research.Available() && !research.HasBeenSeen(); });
}

void Overworld_BuildingInterface::SetBuildingText(const std::string& buildingName) {
  if (!selectedBuildingText) return;
  // Start hides this label, so a call made before Start would be undone.
  selectedBuildingText->gameObject().SetActive(true);
  const std::string key = Item2::GetDisplayName(buildingName);
  selectedBuildingText->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key);
}

void Overworld_BuildingInterface::SetupWarning(const std::string& text) {
  // The warning and the research rows share one parent, so setting up either clears the other; if
  // the warning or the parent is missing, the rows stay.
  if (!townHallWarning || !unlockBarParent) return;
  engine::Transform& parent = unlockBarParent->transform();
  for (int i = parent.childCount() - 1; i >= 0; --i) engine::Destroy(&parent.GetChild(i)->gameObject());
  engine::GameObject* warning = engine::Instantiate(*townHallWarning, &parent);
  if (auto* label = warning->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(text);
}
