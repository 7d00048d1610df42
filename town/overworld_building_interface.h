#pragma once
// Overworld_BuildingInterface: the window of a usable town building. A grinder turns the items
// put into the building into resources, worth more in an efficient building; a research
// building offers researches, each paid part by part (a resource amount, an item of a type and
// rarity, a named item) and kept as a research string in meta progress; a town hall runs the
// researches of the buildings joined to it by path.
#include <memory>
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "saves/meta_progress_records.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class GameObject;
class Slider;
class TextLabel;
}  // namespace engine
class Missions;
class OverworldInventory;
class Overworld_BuildingInterfaceLauncher;
class Overworld_ResourceDisplayPanel;
class ResearchUnlockBar;

class Overworld_BuildingInterface : public engine::Cloneable<Overworld_BuildingInterface> {
 public:
  enum class Type : int { Grinder, Researcher, NewResearcher, TownHall };
  using Resources = Overworld_ResourceManager::Resources;

  /// How much of a resource one point of grinding value gives.
  struct ResourceMultiplier {
    Overworld_ResourceManager::ResourceType resourceType = Overworld_ResourceManager::ResourceType::Food;
    float multiplier = 0;
  };

  /// One research of the building: what it unlocks, its cost parts (resources first, then item
  /// types, then named items) and which are paid, read from and written to its research string
  /// (its name, one "1" or "0" per part, "!" when a favourite).
  struct Research {
    enum class Type : int { Item, Mission, lore, MetaProgressMarker };

    Type type = Type::Item;
    engine::SpritePtr launcherSprite;
    std::string launcherName;
    std::shared_ptr<Missions> mission;
    /// The item, structure or ground tile unlocked.
    engine::Ref<engine::GameObject> item;
    /// A lore research's lore key; a marker research's marker name.
    std::string name;
    std::string hoverText;
    engine::SpritePtr sprite;
    bool isFavorite = false;
    std::vector<MetaProgressRecords::MetaProgressCondition> conditions;
    Resources resourcesRequired;
    std::vector<Item2::ItemType> itemTypesRequired;
    /// The least rarity of the item-type part of the same index (`Common` past its end).
    std::vector<Item2::Rarity> itemRaritiesRequired;
    std::vector<engine::Ref<engine::GameObject>> itemsRequired;
    std::vector<bool> submittedAlready;
    engine::Ref<Overworld_BuildingInterface> overworld_BuildingInterface;

    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] int PartCount() const;
    void SetupList();
    void Load(Overworld_BuildingInterface* window);
    [[nodiscard]] std::string Stringify() const;
    /// Writes the research string to meta progress.
    void Store() const;
    void SetFavorite(bool value) { isFavorite = value; }
    [[nodiscard]] bool HasBeenSeen() const;
    [[nodiscard]] bool IsComplete();
    [[nodiscard]] bool IsComplete(int part) const;
    void SubmitCost(int part);
    [[nodiscard]] bool Available() const;

   private:
    void Complete();
  };

  std::vector<Research> researches;
  /// Added whenever one of this building's researches is completed.
  MetaProgressRecords::MetaProgressMarker metaProgressMarker = MetaProgressRecords::MetaProgressMarker::none;
  /// The building's icon on research rows shown elsewhere.
  engine::SpritePtr launcherSpriteDefault;
  engine::Ref<engine::GameObject> townHallWarning;
  engine::Ref<engine::GameObject> unlockBarPrefab;
  engine::Ref<engine::GameObject> unlockBarParent;
  engine::Ref<engine::TextLabel> titleText, descriptorText;
  Type type = Type::Grinder;
  engine::Ref<Overworld_BuildingInterfaceLauncher> overworld_BuildingInterfaceLauncher;
  /// The action button (grind, research).
  engine::Ref<engine::GameObject> button;
  /// The authored close button, bound to `Close`.
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::TextLabel> efficiencyText;
  engine::Ref<engine::TextLabel> selectedBuildingText;
  engine::Ref<OverworldInventory> overworldInventory;
  engine::Ref<Overworld_ResourceDisplayPanel> resourceDisplayPanelBeforeBonus, resourceDisplayPanel;
  engine::Ref<engine::TextLabel> researchedAlreadyText;
  /// The building's efficiency in percent.
  float currentEfficiencyBonus = 100;
  /// The researcher's progress bar.
  engine::Ref<engine::Slider> slider;
  std::vector<ResourceMultiplier> resourceMultipliers;
  /// The researcher's last seen first item.
  std::string lastItem;
  engine::CoroutineHandle researchRoutine;

  // ---- research (overworld_building_interface_research.cpp) ----
  /// The rows of the offered researches: incomplete first, then favourites, higher type, name.
  [[nodiscard]] std::vector<ResearchUnlockBar*> GetResearchBars();
  void SetupResearches();
  /// Some offered research has not been seen yet.
  [[nodiscard]] bool NewResearchIsAvailable();
  void SetBuildingText(const std::string& name);
  void SetupWarning(const std::string& text);

  /// The grinder's amounts before and after efficiency for what the building holds.
  void UpdateGrindingValue();
  /// Grinds everything the building holds into the store.
  void DoGrinding();
  // ---- the researcher (overworld_building_interface_researcher.cpp) ----
  /// Shows what researching the first item of the window's storage costs, or why it cannot be.
  void ConsiderResearch();
  /// Starts researching the first item when the store can pay for it.
  void DoResearch();
  /// Pays for the first item's research and completes it.
  void CompleteResearch();

  void Close();
  void DeactivateButton();
  void SetEfficiencyText(float percent);
  /// The amounts after efficiency: more from an efficient grinder, less paid to an efficient
  /// researcher; nothing for the other kinds.
  [[nodiscard]] Resources GetResourcesWithEfficiency(const Resources& amounts) const;
  /// The grinding value of one item: its cells times its rarity's factor, rounded half to even.
  [[nodiscard]] static int ConsiderGridValue(const engine::GameObject& item);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Coroutine ResearchSequence();
  /// What the building's items are worth, rate amounts first, then their own extras.
  [[nodiscard]] Resources GrindingTotal(int& value) const;
};
