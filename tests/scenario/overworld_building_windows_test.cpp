// The town's usable buildings in the scene "Overworld", played through the pointer: a tap on the
// workshop walks the hero there and opens its window beside the storage, an item touched across
// is priced before and after the workshop's efficiency and ground into the store; a tap on the
// town hall opens its window, whose library button says when the town has no library or when
// the library is not joined to it by path, and shows the library's research once it is; the
// item menu of a stored item shows the research that asks for it in the town's research rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_manager.h"
#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/core/numbers.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "run/item_storage.h"
#include "tests/scenario/overworld_building_fixture.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_resource_display.h"
#include "town/overworld_resource_display_panel.h"
#include "town/research_unlock_bar.h"
#include "town/research_unlock_bar_cost.h"
#include "town/town_hall_button.h"

namespace scenario {
namespace {

using Names = std::vector<std::string>;

class BuildingWindows : public OverworldBuildingFixture {
 protected:
  [[nodiscard]] static std::string Shown(const char* name) { return Item2::GetDisplayName(name); }
  [[nodiscard]] static std::vector<OverworldInventory*> Panels() { return OverworldInventory::OpenPanels(); }
  [[nodiscard]] static std::string Text(const char* key) { return LangaugeManager::main->GetTextByKey(key); }
  [[nodiscard]] static std::vector<ResearchUnlockBar*> Rows() { return engine::FindObjectsOfType<ResearchUnlockBar>(); }
  /// The library button of the open town hall window.
  [[nodiscard]] static TownHallButton* LibraryButton() {
    for (TownHallButton* button : engine::FindObjectsOfType<TownHallButton>()) {
      if (button->gameObject().name == "LibraryKind") return button;
    }
    return nullptr;
  }
  [[nodiscard]] static std::string Warning(const Overworld_BuildingInterface& window) {
    const engine::Transform& rows = window.unlockBarParent->transform();
    if (rows.childCount() != 1) return "";
    const auto* label = rows.GetChild(0)->gameObject().GetComponentInChildren<engine::TextLabel>();
    return label ? label->text() : "";
  }
  void CloseTheWindow(Overworld_BuildingInterface& window) {
    PressButton(*window.closeButton);
    engine.RunSeconds(0.3f);
  }
};

TEST_F(BuildingWindows, TheWorkshopGrindsAnItemTouchedIntoItAtItsEfficiency) {
  engine::GameObject& workshop = Place("Workshop", {5, -1, 0});
  meta->storedItems = {Shown("Battle Horn")};
  const int material = Held(ResourceType::BuildingMaterial), treasure = Held(ResourceType::Treasure);
  Overworld_BuildingInterface* window = WalkInAndUse(workshop);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->type, Overworld_BuildingInterface::Type::Grinder);
  EXPECT_LT(engine::Vector3::Distance(Overworld_Dadod::main->transform().position(), workshop.transform().position()), 3)
      << "the hero walked to the workshop";
  ASSERT_EQ(Panels().size(), 2u) << "the storage beside the workshop's own panel";
  EXPECT_FALSE(window->button->activeSelf()) << "nothing to grind yet";

  Touch(Panels()[0]->GetAllItemButtons().front()->gameObject());
  engine.RunFrames(2);
  const auto& inWorkshop = workshop.GetComponent<ItemStorage>()->storedItems;
  ASSERT_EQ(inWorkshop, Names{Shown("Battle Horn")});
  ASSERT_TRUE(window->button->activeSelf());
  // The horn, uncommon and two cells, is worth 3: 3 material and a quarter of it in treasure.
  const float factor = window->currentEfficiencyBonus / 100;
  const int materialGained = int(engine::Numbers::RoundHalfEven(factor * 3)), treasureGained = int(engine::Numbers::RoundHalfEven(factor * 1));
  const auto before = window->resourceDisplayPanelBeforeBonus->gameObject().GetComponentsInChildren<Overworld_ResourceDisplay>();
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0]->text->text(), "3");
  EXPECT_EQ(before[1]->text->text(), "1");

  PressButton(*window->button);
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), material + materialGained);
  EXPECT_EQ(Held(ResourceType::Treasure), treasure + treasureGained);
  EXPECT_TRUE(inWorkshop.empty());
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::soldSomethingInTown));
  EXPECT_FALSE(window->button->activeSelf()) << "nothing is left to grind";
}

TEST_F(BuildingWindows, TheTownHallSaysWhenItsLibraryIsMissingOrNotJoinedAndShowsItsResearchOnceItIs) {
  meta->researchBuildingsDiscovered = {"LIBRARY"};  // a library stood here once
  engine::GameObject& hall = Place("Town Hall", {3.5f, 0.5f, 0});
  Overworld_BuildingInterface* window = WalkInAndUse(hall);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->type, Overworld_BuildingInterface::Type::TownHall);
  TownHallButton* library = LibraryButton();
  ASSERT_NE(library, nullptr);
  ASSERT_TRUE(library->gameObject().activeSelf()) << "the discovered kind keeps its button";
  PressButton(library->gameObject());
  EXPECT_EQ(Warning(*window), Text("townHallError1"));
  EXPECT_TRUE(library->selector->activeSelf());
  CloseTheWindow(*window);

  Place("Library", {-12, -8, 0});
  town->UpdateMap();
  engine.RunSeconds(0.5f);
  window = WalkInAndUse(hall);
  ASSERT_NE(window, nullptr);
  PressButton(LibraryButton()->gameObject());
  EXPECT_EQ(Warning(*window), Text("townHallError2"));
  CloseTheWindow(*window);

  engine::GameObject& joined = Place("Library", {6, 4, 0});
  town->UpdateMap();
  engine.RunSeconds(0.5f);
  window = WalkInAndUse(hall);
  ASSERT_NE(window, nullptr);
  PressButton(LibraryButton()->gameObject());
  EXPECT_EQ(LibraryButton()->myStructure.get(), joined.GetComponent<Overworld_Structure>());
  EXPECT_FALSE(Rows().empty()) << "the joined library's research";
  EXPECT_EQ(window->selectedBuildingText->text(), Text("LIBRARY"));
}

TEST_F(BuildingWindows, AStoredItemsMenuShowsTheResearchThatAsksForItInResearchRows) {
  meta->researchBuildingsDiscovered = {"LIBRARY"};
  meta->storedItems = {Shown("Healing Moss")};
  PressButton(*Named("Storage"));
  ASSERT_EQ(Panels().size(), 1u);
  Touch(Panels()[0]->GetAllItemButtons().front()->gameObject());
  engine.RunSeconds(0.3f);
  ContextMenuManager* menu = ContextMenuManager::main;
  ASSERT_TRUE(menu->contextMenu) << "a touch on a stored entry opens its menu";
  engine::GameObject* view = nullptr;
  for (ContextMenuButton* button : menu->contextMenu->gameObject().GetComponentsInChildren<ContextMenuButton>()) {
    if (button->chosenContextMenuButton->type == ContextMenuButton::Type::viewResearch) view = &button->gameObject();
  }
  ASSERT_NE(view, nullptr) << "the library's stone path asks for the moss";
  PressButton(*view);
  const std::vector<ResearchUnlockBar*> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_NE(rows[0]->research, nullptr);
  EXPECT_EQ(rows[0]->research->GetName(), "Stone Path Tile");
  const auto slots = rows[0]->gameObject().GetComponentsInChildren<ResearchUnlockBarCost>();
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0]->requiredType, ResearchUnlockBarCost::RequiredType::item);
  PressButton(slots[0]->gameObject());
  EXPECT_FALSE(slots[0]->readyToReceive)
      << "outside a building window a slot takes nothing";
}

}  // namespace
}  // namespace scenario
