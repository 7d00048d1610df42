// Overworld_BuildingManager: lookups, unlocks, the menu's rebuild, navigation and refunds.
#include "town/overworld_building_manager.h"

#include <algorithm>

#include "core/singleton.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/input/input_system.h"
#include "platform/text/text.h"
#include "platform/ui/selectable.h"
#include "presentation/pulse_image.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_button.h"
#include "town/overworld_button_group.h"
#include "town/overworld_manager.h"
#include "town/selling_tile.h"
#include "town_people/arrow_tutorial_manager.h"

using Resources = Overworld_ResourceManager::Resources;

namespace {

using Marker = MetaProgressSaveManager::Marker;

// Passes both sides through GetDisplayName, so an object's raw name can be compared with the
// display names kept in the save.
bool SameDisplayName(const std::string& a, const std::string& b) {
  return Item2::GetDisplayName(a) == Item2::GetDisplayName(b);
}

// Detaching comes before destroying because the loop ends when childCount reaches zero, and
// AnythingToBuild reads the same count straight after.
void EmptyGroup(engine::Transform& group) {
  while (group.childCount() > 0) {
    engine::GameObject& child = group.GetChild(0)->gameObject();
    child.transform().SetParent(nullptr);
    engine::Destroy(&child);
  }
}

}  // namespace

// ---- lookups ----

engine::GameObject* Overworld_BuildingManager::GetBuilding(const std::string& name) const {
  // The first match in list order wins, and empty references are skipped. The returned pointer is
  // a template still held by allStructures, not a copy placed in the town.
  for (const auto& structure : allStructures) {
    if (structure && SameDisplayName(structure->name, name)) return structure.get();
  }
  return nullptr;
}

engine::GameObject* Overworld_BuildingManager::GetTileBase(const std::string& name) const {
  for (const auto& tile : allTiles) {
    // Same rule as GetBuilding, but the result is the sale object that carries a SellingTile, not
    // the tile itself.
    if (tile && SameDisplayName(tile->name, name)) return tile.get();
  }
  return nullptr;
}

// Keeps the order of the names and drops those without a template, so the result can be shorter
// than the input and its indexes need not line up with it. A name given twice yields its template
// twice.
std::vector<engine::GameObject*> Overworld_BuildingManager::GetBuildings(const std::vector<std::string>& names) const {
  std::vector<engine::GameObject*> found;
  for (const std::string& name : names) {
    if (engine::GameObject* structure = GetBuilding(name)) found.push_back(structure);
  }
  return found;
}

bool Overworld_BuildingManager::BuildingUnlocked(const engine::GameObject& structureTemplate) const {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Without a save manager nothing counts as unlocked.
  if (!meta) return false;
  return std::any_of(meta->availableBuildings.begin(), meta->availableBuildings.end(),
                     [&](const std::string& name) { return SameDisplayName(name, structureTemplate.name); });
}

// ---- unlocks ----

void Overworld_BuildingManager::AddBuilding(const std::string& name) {
  // The display name is what gets tested and stored, so adding a building twice leaves one entry.
  // The menu is rebuilt even when the list did not change.
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
      meta && !MetaProgressSaveManager::ContainsString(meta->availableBuildings, Item2::GetDisplayName(name))) {
    meta->availableBuildings.push_back(Item2::GetDisplayName(name));
  }
  ResetBuildingButtons();
}

void Overworld_BuildingManager::AddTile(const std::string& name) {
  // Works like AddBuilding by name, on the separate list of tile unlocks.
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
      meta && !MetaProgressSaveManager::ContainsString(meta->availableTiles, Item2::GetDisplayName(name))) {
    meta->availableTiles.push_back(Item2::GetDisplayName(name));
  }
  ResetBuildingButtons();
}

// Unlike the other AddBuilding overloads, this one adds to availableTiles, since its argument is a
// path tile.
void Overworld_BuildingManager::AddBuilding(const engine::TilePtr& tile) {
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main; meta && tile) {
    meta->availableTiles.push_back(Item2::GetDisplayName(tile->name));
  }
  ResetBuildingButtons();
}

void Overworld_BuildingManager::RemoveBuilding(const engine::GameObject& structureTemplate) {
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    auto& names = meta->availableBuildings;
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const std::string& name) { return SameDisplayName(name, structureTemplate.name); });
    // Erasing end() is undefined, so a building that was not unlocked is left at that. One
    // matching entry is removed per call.
    if (found != names.end()) names.erase(found);
  }
  ResetBuildingButtons();
}

// ---- the menu ----

std::vector<engine::Transform*> Overworld_BuildingManager::Groups() const {
  std::vector<engine::Transform*> groups;
  // Unset groups are left out, so callers may dereference each result without a check.
  for (const auto* group : {&buildingParent, &tilemapParent, &decorationParent, &decoration2Parent, &decoration3Parent}) {
    if (*group) groups.push_back(group->get());
  }
  return groups;
}

// The result is null when the category's group is not set; AddBuildingButton then leaves the new
// button without a group.
engine::Transform* Overworld_BuildingManager::GroupOf(BuildingCategory category) const {
  switch (category) {
    case BuildingCategory::Building: return buildingParent.get();
    case BuildingCategory::Tile: return tilemapParent.get();
    case BuildingCategory::Decoration: return decorationParent.get();
    case BuildingCategory::Decoration2: return decoration2Parent.get();
    case BuildingCategory::Decoration3: return decoration3Parent.get();
  }
  return nullptr;
}

// The box has no reference of its own: it is found as the parent of buildingParent, so moving that
// group in the hierarchy changes which object is shown and hidden.
engine::Transform* Overworld_BuildingManager::BuildingBox() const {
  return buildingParent ? buildingParent->parent() : nullptr;
}

void Overworld_BuildingManager::Start() {
  for (const Building& entry : buildingList) {
    // An entry is meant to carry a prefab or a tile. Having both is merely logged, and
    // Overworld_Button::GetName would then prefer the prefab.
    if (entry.prefab && entry.tile) engine::Debug::Log("Prefab and Tile are set for " + entry.prefab->name);
  }
  ResetBuildingButtons();
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // The build buttons stay hidden until the first building has been built; a missing save counts
  // as not built yet. PulseDestroy can show them earlier.
  if (buildButtons && !(meta && meta->HasMetaProgressMarker(Marker::firstBuildingBuilt))) buildButtons->SetActive(false);
}

void Overworld_BuildingManager::Update() {
  // A developer's shortcut: the catalogue's first entry as a button.
  const bool development = Singleton::Instance && Singleton::Instance->developmentMode;
  // The extra button lasts until the next ResetBuildingButtons, which empties the groups.
  if (development && engine::Input::GetKeyDown(engine::KeyCode::B) && !buildingList.empty()) {
    AddBuildingButton(buildingList.front());
  }
}

// Rebuilds the whole menu from the save: show and empty the groups, add a button for each unlock
// that may be offered, lay the groups out, link the buttons, then hide the groups left empty.
// Layout and navigation work on the buttons present, so both have to follow the filling. Pointers
// to old buttons must not be kept across a call.
void Overworld_BuildingManager::ResetBuildingButtons() {
  if (engine::Transform* box = BuildingBox()) box->gameObject().SetActive(true);
  const std::vector<engine::Transform*> groups = Groups();
  for (engine::Transform* group : groups) {
    // The previous rebuild may have hidden this group for being empty; the last loop hides it
    // again if it gets no button.
    group->gameObject().SetActive(true);
    ClearPulse(group->gameObject());
  }
  for (engine::Transform* group : groups) EmptyGroup(*group);
  // The groups are empty here, so the box is always hidden after a rebuild: only
  // EnableBuildingBox shows it again.
  if (!AnythingToBuild()) {
    if (engine::Transform* box = BuildingBox()) box->gameObject().SetActive(false);
  }
  if (const MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    for (engine::GameObject* structureTemplate : GetBuildings(meta->availableBuildings)) {
      const auto* structure = structureTemplate->GetComponent<Overworld_Structure>();
      if (!structure) continue;
      // A structure that may stand once gets no button while a copy of it is in the town.
      if (structure->oneOfAKind && !Overworld_Structure::StructuresOfType(structureTemplate->name).empty()) continue;
      AddBuildingButton({structure->category, structureTemplate, nullptr, structure->costs});
    }
    for (const auto& tile : allTiles) {
      if (!tile) continue;
      // The loop runs over allTiles and merely tests the unlocks, so a name saved twice still
      // gives one button, and tiles appear in catalogue order. Buildings above follow the order in
      // which they were unlocked.
      const bool unlocked = std::any_of(meta->availableTiles.begin(), meta->availableTiles.end(),
                                        [&](const std::string& name) { return SameDisplayName(name, tile->name); });
      const auto* selling = tile->GetComponent<SellingTile>();
      if (!unlocked || !selling) continue;
      // Tiles have a flat price of kTileCost, so three building material, however many have been
      // laid.
      AddBuildingButton({BuildingCategory::Tile, nullptr, selling->tileToSpawn,
                         {{Overworld_ResourceManager::ResourceType::BuildingMaterial, kTileCost}}});
    }
  }
  for (engine::Transform* group : {buildingParent.get(), tilemapParent.get(), decorationParent.get(),
                                   decoration2Parent.get(), decoration3Parent.get()}) {
    if (!group) continue;
    if (auto* layout = group->gameObject().GetComponent<Overworld_ButtonGroup>()) layout->Setup();
  }
  RebuildNavigation();
  for (engine::Transform* group : groups) {
    if (group->childCount() == 0) group->gameObject().SetActive(false);
  }
}

// The button gets its entry right after it is made, because Overworld_Button::Start takes the
// picture and label from the prefab or tile, and the parent group from the hierarchy. Returns null
// when no button prefab is set.
engine::GameObject* Overworld_BuildingManager::AddBuildingButton(const Building& building) {
  if (!buildingButtonPrefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*buildingButtonPrefab);
  if (auto* button = made->GetComponent<Overworld_Button>()) button->SetBuilding(building);
  if (engine::Transform* group = GroupOf(building.category)) {
    group->gameObject().SetActive(true);
    made->transform().SetParent(group, false);
  }
  // Set after SetParent, so the button ends at scale 1 whatever the change of parent did to it.
  made->transform().SetLocalScale({1, 1, 1});
  return made;
}

// Adds a single button without a rebuild. It looks at neither the unlocks nor oneOfAKind, and the
// layout and navigation links stay as they were.
engine::GameObject* Overworld_BuildingManager::CreateNewBuildingButton(engine::GameObject* structureTemplate) {
  const auto* structure = structureTemplate ? structureTemplate->GetComponent<Overworld_Structure>() : nullptr;
  if (!structure) return nullptr;
  return AddBuildingButton({structure->category, structureTemplate, nullptr, structure->costs});
}

void Overworld_BuildingManager::RemoveBuildingButtonIfItExists(const engine::GameObject* structureTemplate) {
  for (engine::Transform* group : Groups()) RemoveBuildingButtonFromTransform(*group, structureTemplate);
}

void Overworld_BuildingManager::RemoveBuildingButtonFromTransform(engine::Transform& group,
                                                                  const engine::GameObject* structureTemplate) {
  // Goes backwards because removing a child moves the later ones down. With matches at 1 and 2,
  // going forwards would remove 1, move the second match to 1 and then look at 2, missing it.
  for (int i = group.childCount() - 1; i >= 0; --i) {
    engine::GameObject& child = group.GetChild(i)->gameObject();
    const auto* button = child.GetComponent<Overworld_Button>();
    // Compares the template's address and not its name, so the very object the button was made
    // from must be passed.
    if (!button || button->objectToSpawn.get() != structureTemplate) continue;
    child.transform().SetParent(nullptr);
    engine::Destroy(&child);
  }
}

bool Overworld_BuildingManager::AnythingToBuild() const {
  const std::vector<engine::Transform*> groups = Groups();
  // Counts children whether or not they are active, so a hidden group that holds buttons still
  // counts.
  return std::any_of(groups.begin(), groups.end(), [](const engine::Transform* group) { return group->childCount() > 0; });
}

void Overworld_BuildingManager::EnableBuildingBox() {
  if (engine::Transform* box = BuildingBox()) box->gameObject().SetActive(true);
}

// Null entries and groups without a selectable are passed over, which lets up and down skip across
// an empty group to the next one with buttons.
engine::Selectable* Overworld_BuildingManager::GetFirstSelectable(const std::vector<engine::Transform*>& objects) {
  for (engine::Transform* object : objects) {
    if (!object) continue;
    if (auto* selectable = object->gameObject().GetComponentInChildren<engine::Selectable>()) return selectable;
  }
  return nullptr;
}

// Links the group's children into one row. In a row A, B, C, A has no left neighbour, B has A and
// C, and C has no right neighbour, so the row does not wrap. The whole row shares the same up and
// down targets.
void Overworld_BuildingManager::BuildNavigation(engine::Transform& group, engine::Selectable* up,
                                                engine::Selectable* down) {
  std::vector<engine::Selectable*> row;
  for (engine::Transform* child : group.children()) {
    if (auto* selectable = child->gameObject().GetComponentInChildren<engine::Selectable>()) row.push_back(selectable);
  }
  for (size_t i = 0; i < row.size(); ++i) {
    engine::Navigation navigation;
    navigation.mode = engine::NavigationMode::Explicit;
    navigation.selectOnUp = up;
    navigation.selectOnDown = down;
    navigation.selectOnLeft = i > 0 ? row[i - 1] : nullptr;
    navigation.selectOnRight = i + 1 < row.size() ? row[i + 1] : nullptr;
    // Replaces the button's navigation as a whole, so no link to a button of an earlier rebuild
    // survives.
    row[i]->navigation = navigation;
  }
}

void Overworld_BuildingManager::RebuildNavigation() {
  // Top to bottom: buildings, decoration, decoration 2, decoration 3, tiles.
  const std::vector<engine::Transform*> stack{buildingParent.get(), decorationParent.get(), decoration2Parent.get(),
                                              decoration3Parent.get(), tilemapParent.get()};
  for (size_t i = 0; i < stack.size(); ++i) {
    if (!stack[i]) continue;
    // The reversed range lists the groups above from nearest to farthest, so GetFirstSelectable
    // finds the closest row. For i = 2 that is decoration, then buildings, while the range below
    // is decoration 3, then tiles. For i = 0 it is empty and up becomes null.
    const std::vector<engine::Transform*> above(stack.rend() - int(i), stack.rend());
    const std::vector<engine::Transform*> below(stack.begin() + int(i) + 1, stack.end());
    BuildNavigation(*stack[i], GetFirstSelectable(above), GetFirstSelectable(below));
  }
}

void Overworld_BuildingManager::SelectBuildingMenu() {
  // The state changes only while the player is free to move, so a state that blocks movement is
  // not overwritten.
  if (Overworld_Manager::IsFreeToMove() && Overworld_Manager::main) {
    Overworld_Manager::main->SetState(Overworld_Manager::State::INMENU);
  }
}

// ---- tutorial pointers ----

void Overworld_BuildingManager::PulseDestroy() {
  // Undoes the hiding done in Start, as the arrow is about to point at the menu.
  if (buildButtons) buildButtons->SetActive(true);
  PulseBuildings();
}

void Overworld_BuildingManager::PulseBuildings() {
  if (ArrowTutorialManager::instance && hammerIcon) ArrowTutorialManager::instance->PointArrow(hammerIcon->GetComponent<engine::RectTransform>());
}

void Overworld_BuildingManager::ClearPulse(engine::GameObject& object) {
  // Removes the pulse component and leaves the object itself in place.
  if (auto* pulse = object.GetComponent<PulseImage>()) engine::Destroy(pulse);
}

// ---- refunds ----

void Overworld_BuildingManager::Refund(const Resources& costs) {
  // The factor 1 gives the costs back, where a purchase passes -1. Without a store nothing is
  // refunded.
  if (Resources* store = Overworld_ResourceManager::Store()) Overworld_ResourceManager::ChangeResourceAmountBy(*store, costs, 1);
}

// Cuts each name at its first bracket, then trims and lowercases it, so "House (Clone)" and
// "house" are equal. The cut has to come before the trim, or the space ahead of the bracket would
// remain.
bool Overworld_BuildingManager::CheckIfSameName(const std::string& a, const std::string& b) {
  auto normal = [](const std::string& name) {
    const size_t bracket = name.find('(');
    return engine::Text::ToLower(engine::Text::Trim(bracket == std::string::npos ? name : name.substr(0, bracket)));
  };
  return normal(a) == normal(b);
}

void Overworld_BuildingManager::RefundCosts(engine::GameObject& object) {
  if (const auto* structure = object.GetComponent<Overworld_Structure>()) {
    // Counting the removed structure: the price of the latest copy.
    int copy = int(Overworld_Structure::StructuresOfType(object.name).size());
    // Rubble and structures whose price does not rise are refunded at the single price, however
    // many stand.
    if (engine::Text::ToLower(object.name).find("rubble") != std::string::npos || !structure->increasesCost) copy = 1;
    // The object must still be registered when this runs. With three copies standing the factor is
    // 3, which matches Overworld_Button::NextCopyPrice: the third copy was priced with two
    // standing, so 2 + 1.
    Refund(Overworld_ResourceManager::MultiplyResourceCosts(structure->costs, copy));
    return;
  }
  // The whole price, as for a structure.
  for (const Building& entry : buildingList) {
    // An entry without costs does not end the search, so a later entry of the same name can still
    // supply the price. If none does, nothing is refunded.
    if (entry.prefab && CheckIfSameName(entry.prefab->name, object.name) && !entry.costs.empty()) {
      Refund(entry.costs);
      return;
    }
  }
}

void Overworld_BuildingManager::RefundCosts(const engine::TilePtr& tile) {
  if (!tile) return;
  for (const Building& entry : buildingList) {
    // Tiles are matched by identity and not by name, and the refund is the price in the catalogue
    // entry.
    if (entry.tile == tile && !entry.costs.empty()) {
      Refund(entry.costs);
      return;
    }
  }
}
