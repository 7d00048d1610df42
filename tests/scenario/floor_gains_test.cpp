// The town's yields in the scene "Game": in a story run, walking through a door on to the next
// floor pops up one panel per resource that the town's structures yield; each counts its lines
// up (buildings, efficiency, the floor's bonus) onto the held total and the store gets the gain
// once. Played through the mouse on the door.
#include <vector>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/door.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "saves/meta_progress_save_manager.h"
#include "town/resource_gained_manager.h"
#include "town/resource_gained_panel.h"

namespace scenario {
namespace {

using ResourceType = Overworld_ResourceManager::ResourceType;

class FloorGains : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {}});
    meta = MetaProgressSaveManager::main;
    // What the town's structures yield, as the town reckoned it before the run.
    meta->resourcesToAdd = {{ResourceType::Treasure, 0, 3}, {ResourceType::Food, 7, 2}, {ResourceType::BuildingMaterial, 4, -1}};
    meta->resources = {{ResourceType::Food, 5}, {ResourceType::BuildingMaterial, 0}, {ResourceType::Treasure, 0}};
  }
  void TearDown() override { Singleton::Instance->storyMode = false; }

  void WalkThroughADoor() {
    const engine::Vector3 at{hero->transform().position().x + 3, hero->transform().position().y + 0.45f, -2.5f};
    engine::GameObject* made = engine::Instantiate(std::string("Door"), at, 0, hero->transform().parent());
    engine.RunFrames(2);
    const engine::Vector3 door = made->GetComponentInChildren<Door>()->transform().position();
    Press({door.x, door.y});
    Release();
  }
  [[nodiscard]] static std::vector<ResourceGainedPanel*> Panels() {
    std::vector<ResourceGainedPanel*> panels;
    for (engine::Transform* child : ResourceGainedManager::main->resourceGainedPanelParent->children()) {
      panels.push_back(child->gameObject().GetComponent<ResourceGainedPanel>());
    }
    return panels;
  }
  [[nodiscard]] static std::string Text(const engine::Ref<engine::TextLabel>& label) { return label ? label->text() : "?"; }

  MetaProgressSaveManager* meta = nullptr;
};

TEST_F(FloorGains, LeavingAStoryFloorCountsEachYieldUpAndTheStoreGetsItOnce) {
  Singleton::Instance->storyMode = true;
  run->floor = 3;
  WalkThroughADoor();
  const std::vector<ResourceGainedPanel*> panels = Panels();
  ASSERT_EQ(panels.size(), 2u) << "the treasure yields nothing: no panel, whatever its bonus";
  EXPECT_EQ(Text(panels[0]->titleText), LangaugeManager::main->GetTextByKey("Food"));
  EXPECT_EQ(Text(panels[1]->titleText), LangaugeManager::main->GetTextByKey("Material"));

  // The authored table gives floor 3 a fifth of the gain: 9 food bring 2 more (1.8), 3 materials 1 (0.6).
  engine.RunSeconds(0.25f);
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::Food), 5 + 7 + 2 + 2);
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::BuildingMaterial), 4 - 1 + 1) << "a lower efficiency is granted too";

  std::vector<std::string> foodLines;
  ASSERT_TRUE(engine.RunUntil([&] {
    const std::string label = Text(panels[0]->explanationText);
    if (label != "?" && (foodLines.empty() || foodLines.back() != label)) foodLines.push_back(label);
    return !panels[0]->gameObject().activeSelf();
  }, 15)) << "the panel closes once its lines are counted";
  EXPECT_EQ(foodLines, (std::vector<std::string>{LangaugeManager::main->GetTextByKey("Buildings"),
                                                 LangaugeManager::main->GetTextByKey("Efficiency"),
                                                 LangaugeManager::main->GetTextByKey("Floor Bonus")}));
  EXPECT_EQ(Text(panels[0]->totalHeldNumberText), "16") << "the held total rose line by line to the store's";
  EXPECT_EQ(Text(panels[0]->currentNumberText), "+2");
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::Food), 16) << "granted once";
}

TEST_F(FloorGains, OutsideStoryModeADoorBringsNothingHome) {
  run->floor = 3;
  WalkThroughADoor();
  engine.RunSeconds(1);
  EXPECT_TRUE(Panels().empty());
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::Food), 5);
}

}  // namespace
}  // namespace scenario
