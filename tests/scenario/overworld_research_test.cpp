// A research building in the scene "Overworld": a tap on the library walks the hero to its door
// and he uses it, its window lists the researches on offer, a resource slot is paid from the
// store at a press (refused with "gm35" when the store cannot), the last part completes the
// research and unlocks its item, announced in a window with the item's card, and an item slot
// opens the storage filtered to what fits and takes the entry the player picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/langauge_manager.h"
#include "frontend/new_item_window.h"
#include "items/item2.h"
#include "run/items_held.h"
#include "platform/core/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "tests/scenario/overworld_building_fixture.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_inventory_manager.h"
#include "town/research_unlock_bar.h"
#include "town/research_unlock_bar_cost.h"

namespace scenario {
namespace {

using Names = std::vector<std::string>;

class OverworldResearch : public OverworldBuildingFixture {
 protected:
  OverworldResearch() {
    engine::GameObject* library = engine::Instantiate(*engine::Templates::Get("Library"), &town->buildingsParent->gameObject().transform());
    library->transform().SetPosition({-6, 0, 0});
    library->name = "LIBRARY";
    engine.RunFrames(2);
    town->UpdateMap();  // as after every change to the town's structures
    engine.RunSeconds(0.5f);
    launcher = library->GetComponent<Overworld_BuildingInterfaceLauncher>();
  }

  /// A tap on the library: the hero walks to its door and uses it.
  Overworld_BuildingInterface& Use() {
    Overworld_BuildingInterface* window = WalkInAndUse(launcher->gameObject());
    EXPECT_NE(window, nullptr);
    return *window;
  }
  [[nodiscard]] static ResearchUnlockBar* Row(const std::string& name) {
    for (ResearchUnlockBar* row : engine::FindObjectsOfType<ResearchUnlockBar>()) {
      if (row->research && row->research->GetName() == name) return row;
    }
    return nullptr;
  }
  [[nodiscard]] static std::vector<ResearchUnlockBarCost*> Slots(ResearchUnlockBar& row) {
    return row.gameObject().GetComponentsInChildren<ResearchUnlockBarCost>();
  }
  [[nodiscard]] static int PopUpsSaying(const std::string& key) {
    const std::string text = LangaugeManager::main->GetTextByKey(key);
    int shown = 0;
    for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) shown += label->text() == text;
    return shown;
  }

  Overworld_BuildingInterfaceLauncher* launcher = nullptr;
};

TEST_F(OverworldResearch, TheLibraryListsItsResearchesIncompleteAndMarksTheBuildingDiscovered) {
  Use();
  for (const char* name : {"Battle Horn", "Farm", "Stone Path Tile", "heardAboutResearchFromReza", "The First Descent", "lore1"}) {
    EXPECT_NE(Row(name), nullptr) << name;
  }
  EXPECT_NE(std::find(meta->researchBuildingsDiscovered.begin(), meta->researchBuildingsDiscovered.end(), "LIBRARY"),
            meta->researchBuildingsDiscovered.end());
  engine.RunSeconds(1.5f);
  EXPECT_FALSE(meta->GetNewResearch("Battle Horn").empty()) << "a row seen once counts as seen";
}

TEST_F(OverworldResearch, PayingEveryPartOfAResearchUnlocksItsItem) {
  Overworld_BuildingInterface& window = Use();
  ResearchUnlockBar* horn = Row("Battle Horn");
  ASSERT_NE(horn, nullptr);
  const auto slots = Slots(*horn);
  ASSERT_EQ(slots.size(), 2u);
  const int food = Held(ResourceType::Food), material = Held(ResourceType::BuildingMaterial);
  const int foodCost = int(std::ceil(10 / (window.currentEfficiencyBonus / 100)));
  EXPECT_EQ(slots[0]->text->text(), std::to_string(foodCost));
  PressButton(slots[0]->gameObject());
  EXPECT_EQ(Held(ResourceType::Food), food - foodCost);
  EXPECT_EQ(meta->GetNewResearch("Battle Horn"), "Battle Horn10");
  PressButton(slots[0]->gameObject());
  EXPECT_EQ(Held(ResourceType::Food), food - foodCost) << "a paid part takes nothing more";
  PressButton(slots[1]->gameObject());
  EXPECT_LT(Held(ResourceType::BuildingMaterial), material);
  EXPECT_EQ(meta->GetNewResearch("Battle Horn"), "Battle Horn11");
  EXPECT_NE(std::find(meta->itemsUnlocked.begin(), meta->itemsUnlocked.end(), Item2::GetDisplayName("Battle Horn")),
            meta->itemsUnlocked.end());
  const std::vector<NewItemWindow*> announced = engine::FindObjectsOfType<NewItemWindow>();
  ASSERT_EQ(announced.size(), 1u) << "the unlock is announced";
  EXPECT_EQ(announced[0]->itemNameText->text(), LangaugeManager::main->GetTextByKey("gm65"));
  EXPECT_EQ(announced[0]->contentTransform->childCount(), 1) << "the horn's card";
}

TEST_F(OverworldResearch, AResourceTheStoreCannotPayIsRefusedWithItsMessage) {
  Use();
  meta->resources = {{ResourceType::Food, 1}};
  const auto slots = Slots(*Row("Battle Horn"));
  PressButton(slots[0]->gameObject());
  EXPECT_EQ(Held(ResourceType::Food), 1);
  EXPECT_EQ(PopUpsSaying("gm35"), 1);
  EXPECT_EQ(meta->GetNewResearch("Battle Horn").find('1'), std::string::npos);
}

TEST_F(OverworldResearch, AnItemSlotTakesTheStoredEntryThePlayerPicks) {
  meta->storedItems = {Item2::GetDisplayName("Healing Moss"), Item2::GetDisplayName("Battle Horn")};
  ItemsHeld::main->ForceGetAllItems();  // held since the town opened
  Use();
  ResearchUnlockBar* farm = Row("Farm");
  ASSERT_NE(farm, nullptr);
  ResearchUnlockBarCost* slot = Slots(*farm)[1];
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(slot->colorFill->fillAmount(), 0.25f) << "the store holds an uncommon item";
  PressButton(slot->gameObject());
  auto* storage = Overworld_InventoryManager::main;
  ASSERT_TRUE(storage->inventoryInterface->activeSelf());
  const auto entries = OverworldInventory::OpenPanels().front()->GetAllItemButtons();
  ASSERT_EQ(entries.size(), 1u) << "only what fits: the common moss is left out";
  PressButton(entries.front()->gameObject());
  engine.RunFrames(3);
  EXPECT_FALSE(storage->inventoryInterface->activeSelf());
  EXPECT_EQ(meta->storedItems, Names{Item2::GetDisplayName("Healing Moss")});
  EXPECT_EQ(meta->GetNewResearch("Farm"), "Farm01");
}

TEST_F(OverworldResearch, ARowFlashesNewTheFirstTimeItIsSeenOnly) {
  Overworld_BuildingInterface& window = Use();
  ResearchUnlockBar* horn = Row("Battle Horn");
  ASSERT_NE(horn, nullptr);
  EXPECT_TRUE(horn->newText->gameObject().activeSelf()) << "never seen before";
  engine.RunSeconds(1.5f);
  EXPECT_FALSE(horn->newText->gameObject().activeSelf()) << "the label grows, fades and goes";
  PressButton(*window.closeButton);
  engine.RunSeconds(0.5f);
  ASSERT_EQ(engine::FindObjectOfType<Overworld_BuildingInterface>(), nullptr);

  Use();
  horn = Row("Battle Horn");
  ASSERT_NE(horn, nullptr);
  EXPECT_FALSE(horn->newText->gameObject().activeSelf()) << "seen once already";
}

TEST_F(OverworldResearch, InDebugModeASlotIsSubmittedWithoutPayment) {
  Use();
  Singleton::Instance->isDebug = true;
  const int food = Held(ResourceType::Food);
  PressButton(Slots(*Row("Battle Horn"))[0]->gameObject());
  Singleton::Instance->isDebug = false;
  EXPECT_EQ(Held(ResourceType::Food), food);
  EXPECT_EQ(meta->GetNewResearch("Battle Horn"), "Battle Horn10");
}

}  // namespace
}  // namespace scenario
