#pragma once
// Overworld_BuildingInterface: the window of a usable town building. A grinder turns the items
// put into the building into resources, worth more in an efficient building.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class OverworldInventory;
class Overworld_BuildingInterfaceLauncher;
class Overworld_ResourceDisplayPanel;

class Overworld_BuildingInterface : public engine::Cloneable<Overworld_BuildingInterface> {
 public:
  enum class Type : int { Grinder, Researcher, NewResearcher, TownHall };
  using Resources = Overworld_ResourceManager::Resources;

  /// How much of a resource one point of grinding value gives.
  struct ResourceMultiplier {
    Overworld_ResourceManager::ResourceType resourceType = Overworld_ResourceManager::ResourceType::Food;
    float multiplier = 0;
  };

  /// One research of the building.
  struct Research {
    /// The player marked it as a favourite.
    bool isFavorite = false;
  };

  std::vector<Research> researches;
  engine::Ref<engine::TextLabel> titleText, descriptorText;
  Type type = Type::Grinder;
  engine::Ref<Overworld_BuildingInterfaceLauncher> overworld_BuildingInterfaceLauncher;
  /// The action button (grind, research).
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::TextLabel> efficiencyText;
  engine::Ref<OverworldInventory> overworldInventory;
  engine::Ref<Overworld_ResourceDisplayPanel> resourceDisplayPanelBeforeBonus, resourceDisplayPanel;
  /// The building's efficiency in percent.
  float currentEfficiencyBonus = 100;
  std::vector<ResourceMultiplier> resourceMultipliers;

  /// The grinder's amounts before and after efficiency for what the building holds.
  void UpdateGrindingValue();
  /// Grinds everything the building holds into the store.
  void DoGrinding();
  void Close();
  void DeactivateButton();
  void SetEfficiencyText(float percent);
  /// The amounts after efficiency: more from an efficient grinder, less paid to an efficient
  /// researcher; nothing for the other kinds.
  [[nodiscard]] Resources GetResourcesWithEfficiency(const Resources& amounts) const;
  /// The grinding value of one item: its cells times its rarity's factor, rounded half to even.
  [[nodiscard]] static int ConsiderGridValue(const engine::GameObject& item);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// What the building's items are worth, rate amounts first, then their own extras.
  [[nodiscard]] Resources GrindingTotal(int& value) const;
};
