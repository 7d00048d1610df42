#pragma once
// Overworld_BuildingManager: the town's build menu. It knows every structure template and path
// tile the town can offer, keeps the player's unlocks of them (display names in the meta-progress
// store), rebuilds the menu's button groups from those unlocks, links the buttons for pad
// navigation, refunds the price of a removed structure and points the tutorial arrow at the menu.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/tilemap.h"
#include "town/overworld_resource_manager.h"
#include "town/overworld_structure.h"

namespace engine {
class Selectable;
class Transform;
}  // namespace engine

class Overworld_BuildingManager : public engine::Cloneable<Overworld_BuildingManager> {
 public:
  using BuildingCategory = Overworld_Structure::BuildingCategory;
  using Resources = Overworld_ResourceManager::Resources;

  /// A tile button always costs this much building material.
  static constexpr int kTileCost = 3;

  /// One catalogue entry.
  struct Building {
    BuildingCategory category = BuildingCategory::Building;
    engine::Ref<engine::GameObject> prefab;
    engine::TilePtr tile;
    Resources costs;
    bool unlocked = true;
  };

  engine::Ref<engine::GameObject> buildButtons;
  engine::Ref<engine::GameObject> destroyButton;
  static inline Overworld_BuildingManager* main = nullptr;
  /// The catalogue.
  std::vector<Building> buildingList;
  /// The group of building buttons; its parent, the building box, holds all five groups.
  engine::Ref<engine::Transform> buildingParent;
  engine::Ref<engine::GameObject> hammerIcon;
  engine::Ref<engine::Transform> tilemapParent, decorationParent, decoration2Parent, decoration3Parent;
  engine::Ref<engine::GameObject> buildingButtonPrefab;
  /// Every structure template, and every tile sale object (each with a SellingTile).
  std::vector<engine::Ref<engine::GameObject>> allStructures;
  std::vector<engine::Ref<engine::GameObject>> allTiles;

  // ---- lookups ----
  [[nodiscard]] engine::GameObject* GetBuilding(const std::string& name) const;
  [[nodiscard]] engine::GameObject* GetTileBase(const std::string& name) const;
  [[nodiscard]] std::vector<engine::GameObject*> GetBuildings(const std::vector<std::string>& names) const;
  [[nodiscard]] bool BuildingUnlocked(const engine::GameObject& structureTemplate) const;

  // ---- unlocks (each rebuilds the menu) ----
  void AddBuilding(const std::string& name);
  void AddBuilding(const engine::GameObject& structureTemplate) { AddBuilding(structureTemplate.name); }
  void AddBuilding(const engine::TilePtr& tile);
  void AddTile(const std::string& name);
  void RemoveBuilding(const engine::GameObject& structureTemplate);

  // ---- the menu ----
  void ResetBuildingButtons();
  engine::GameObject* AddBuildingButton(const Building& building);
  engine::GameObject* CreateNewBuildingButton(engine::GameObject* structureTemplate);
  void RemoveBuildingButtonIfItExists(const engine::GameObject* structureTemplate);
  void RemoveBuildingButtonFromTransform(engine::Transform& group, const engine::GameObject* structureTemplate);
  [[nodiscard]] bool AnythingToBuild() const;
  void EnableBuildingBox();
  void RebuildNavigation();
  static void BuildNavigation(engine::Transform& group, engine::Selectable* up, engine::Selectable* down);
  [[nodiscard]] static engine::Selectable* GetFirstSelectable(const std::vector<engine::Transform*>& objects);
  void SelectBuildingMenu();

  // ---- tutorial pointers ----
  void PulseDestroy();
  void PulseBuildings();
  static void ClearPulse(engine::GameObject& object);

  // ---- refunds ----
  /// Gives back the price the latest copy of the object's structure cost.
  void RefundCosts(engine::GameObject& object);
  void RefundCosts(const engine::TilePtr& tile);
  [[nodiscard]] static bool CheckIfSameName(const std::string& a, const std::string& b);

 protected:
  void Awake() override { main = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  [[nodiscard]] std::vector<engine::Transform*> Groups() const;
  [[nodiscard]] engine::Transform* GroupOf(BuildingCategory category) const;
  [[nodiscard]] engine::Transform* BuildingBox() const;
  static void Refund(const Resources& costs);
};
