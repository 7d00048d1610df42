// Floor resource gains: the floor's bonus, one grant per panel, the panels' timing and what
// outside story mode shows.
#include "platform/core/templates.h"
#include "tests/town/town_fixture.h"
#include "town/resource_gained_manager.h"
#include "town/resource_gained_panel.h"

namespace town_test {
namespace {

using Levels = ResourceGainedPanel::Levels;

TEST(FloorBonus, TheFloorsEntryElseTheLastOne) {
  const std::vector<Levels> table{{1, 0.1f}, {3, 0.5f}, {5, 1}};
  EXPECT_EQ(ResourceGainedPanel::FloorBonus(table, 3, 9), 4) << "4.5 rounds to even";
  EXPECT_EQ(ResourceGainedPanel::FloorBonus(table, 8, 9), 9) << "past the table: its last entry";
  EXPECT_EQ(ResourceGainedPanel::FloorBonus({}, 3, 9), 0);
}

class FloorGains : public TownFixture {
 protected:
  FloorGains() {
    auto* prefab = engine::Templates::Create("GainPanel");
    prefab->AddComponent<ResourceGainedPanel>()->levels = {{3, 0.5f}};
    gains = engine::GameObject::Create("Gains")->AddComponent<ResourceGainedManager>();
    gains->resourceGainedPanelPrefab = prefab;
    gains->resourceGainedPanelParent = &engine::GameObject::Create("Panels")->transform();
    // Type, amount, floor: the amount of 0 leaves two panels for three entries.
    meta->resourcesToAdd = {{ResourceType::Treasure, 0, 3}, {ResourceType::Food, 7, 2}, {ResourceType::BuildingMaterial, 4, 0}};
  }
  ResourceGainedManager* gains = nullptr;
};

TEST_F(FloorGains, EachYieldingResourceIsGrantedOnceWithItsFloorBonus) {
  global->storyMode = true;
  gains->ShowResourcePanels();
  EXPECT_EQ(gains->resourceGainedPanelParent->childCount(), 2) << "an amount of 0 gets no panel";
  engine.RunSeconds(0.5f);
  // The 4 is the bonus: 7 * 0.5 = 3.5, rounded to even.
  EXPECT_EQ(Held(ResourceType::Food), 7 + 2 + 4) << "floor 2 is past the table: its last entry applies";
  auto* panel = gains->resourceGainedPanelParent->GetChild(0)->gameObject().GetComponent<ResourceGainedPanel>();
  // The panel has granted its gain already, so setting the same resource again leaves the store at
  // 13.
  panel->SetResource(ResourceType::Food, 7, 2);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Held(ResourceType::Food), 13) << "a restart replays the lines only";
}

TEST_F(FloorGains, OutsideStoryModeNothingShows) {
  global->storyMode = false;
  gains->ShowResourcePanels();
  EXPECT_EQ(gains->resourceGainedPanelParent->childCount(), 0);
}

}  // namespace
}  // namespace town_test
