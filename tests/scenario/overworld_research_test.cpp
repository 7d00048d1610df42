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
#include "cards/card.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_inventory_manager.h"
#include "town/research_unlock_bar.h"
#include "town/research_unlock_bar_cost.h"

namespace scenario {
namespace {

using Names = std::vector<std::string>;

// Each test starts with the saved town the base fixture loads, one library added, and its window
// still closed. The tests open the window through Use, look up rows and slots by research name and
// position, press them through the pointer, and then read the outcome from meta.
class OverworldResearch : public OverworldBuildingFixture {
 protected:
  OverworldResearch() {
    // Parented under the town's buildings before UpdateMap runs below, so the map is refreshed
    // with the library already in place.
    engine::GameObject* library = engine::Instantiate(*engine::Templates::Get("Library"), &town->buildingsParent->gameObject().transform());
    library->transform().SetPosition({-6, 0, 0});
    // A copy made by Instantiate carries a "(Clone)" suffix; the discovery test later looks for
    // exactly "LIBRARY" in the save.
    library->name = "LIBRARY";
    engine.RunFrames(2);
    town->UpdateMap();  // as after every change to the town's structures
    engine.RunSeconds(0.5f);
    launcher = library->GetComponent<Overworld_BuildingInterfaceLauncher>();
  }

  /// A tap on the library: the hero walks to its door and uses it.
  Overworld_BuildingInterface& Use() {
    Overworld_BuildingInterface* window = WalkInAndUse(launcher->gameObject());
    // ASSERT_NE returns void and so cannot stand in a function that returns a reference; EXPECT_NE
    // records the failure instead.
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // Matches the research's internal name, not the text on screen, and skips rows that have no
  // research. The pointer belongs to the window now open, so look the row up again after closing
  // and reopening it.
  [[nodiscard]] static ResearchUnlockBar* Row(const std::string& name) {
    for (ResearchUnlockBar* row : engine::FindObjectsOfType<ResearchUnlockBar>()) {
      if (row->research && row->research->GetName() == name) return row;
    }
    return nullptr;
  }
  // The position in this list is the part's number: Battle Horn has food at 0 and building
  // material at 1, and the same order gives the digits in the saved progress.
  [[nodiscard]] static std::vector<ResearchUnlockBarCost*> Slots(ResearchUnlockBar& row) {
    return row.gameObject().GetComponentsInChildren<ResearchUnlockBarCost>();
  }
  // Counts labels whose whole text equals the translated message; each match adds one, so a
  // message shown twice gives 2.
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
  // Gives the rows time on screen, after which even a research with nothing paid has a saved
  // entry.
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
  // Efficiency divides the base cost of 10 and the result is rounded up: at 100 the part costs 10,
  // at 125 it costs 8, and at 80 it costs 12.5, so 13.
  const int foodCost = int(std::ceil(10 / (window.currentEfficiencyBonus / 100)));
  EXPECT_EQ(slots[0]->text->text(), std::to_string(foodCost));
  PressButton(slots[0]->gameObject());
  EXPECT_EQ(Held(ResourceType::Food), food - foodCost);
  // Saved progress is the research's name followed by one digit per part, 1 for paid and 0 for
  // open. "Battle Horn10" therefore means food paid and material still owed.
  EXPECT_EQ(meta->GetNewResearch("Battle Horn"), "Battle Horn10");
  PressButton(slots[0]->gameObject());
  EXPECT_EQ(Held(ResourceType::Food), food - foodCost) << "a paid part takes nothing more";
  PressButton(slots[1]->gameObject());
  // Only a drop is checked here, as the material price is not worked out in this test.
  EXPECT_LT(Held(ResourceType::BuildingMaterial), material);
  EXPECT_EQ(meta->GetNewResearch("Battle Horn"), "Battle Horn11");
  // Unlocked items are kept under their display names, so the internal name has to be converted
  // before the search.
  EXPECT_NE(std::find(meta->itemsUnlocked.begin(), meta->itemsUnlocked.end(), Item2::GetDisplayName("Battle Horn")),
            meta->itemsUnlocked.end());
  const std::vector<NewItemWindow*> announced = engine::FindObjectsOfType<NewItemWindow>();
  ASSERT_EQ(announced.size(), 1u) << "the unlock is announced";
  EXPECT_EQ(announced[0]->itemNameText->text(), LangaugeManager::main->GetTextByKey("gm65"));
  EXPECT_EQ(announced[0]->contentTransform->childCount(), 1) << "the horn's card";
}

TEST_F(OverworldResearch, AResourceTheStoreCannotPayIsRefusedWithItsMessage) {
  Use();
  // Replaces the whole store once the window is open, leaving a single unit of food and no entry
  // for any other resource.
  meta->resources = {{ResourceType::Food, 1}};
  const auto slots = Slots(*Row("Battle Horn"));
  PressButton(slots[0]->gameObject());
  EXPECT_EQ(Held(ResourceType::Food), 1);
  EXPECT_EQ(PopUpsSaying("gm35"), 1);
  // No digit 1 means no part was paid, whether the entry is empty or holds zeros. The search works
  // because the name "Battle Horn" has no 1 of its own, unlike "lore1".
  EXPECT_EQ(meta->GetNewResearch("Battle Horn").find('1'), std::string::npos);
}

TEST_F(OverworldResearch, AnItemSlotTakesTheStoredEntryThePlayerPicks) {
  meta->storedItems = {Item2::GetDisplayName("Healing Moss"), Item2::GetDisplayName("Battle Horn")};
  // Has to follow the change to storedItems and come before the window opens, so that the slots
  // judge the new contents.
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
  // The picked horn has left the store and the moss that did not fit is untouched.
  EXPECT_EQ(meta->storedItems, Names{Item2::GetDisplayName("Healing Moss")});
  // The second part is paid and the first is still open, so parts can be paid in any order.
  EXPECT_EQ(meta->GetNewResearch("Farm"), "Farm01");
}

TEST_F(OverworldResearch, ARowFlashesNewTheFirstTimeItIsSeenOnly) {
  Overworld_BuildingInterface& window = Use();
  ResearchUnlockBar* horn = Row("Battle Horn");
  ASSERT_NE(horn, nullptr);
  // Must be checked straight after opening, as WalkInAndUse lets only three frames pass once the
  // window is found.
  EXPECT_TRUE(horn->newText->gameObject().activeSelf()) << "never seen before";
  engine.RunSeconds(1.5f);
  EXPECT_FALSE(horn->newText->gameObject().activeSelf()) << "the label grows, fades and goes";
  PressButton(*window.closeButton);
  engine.RunSeconds(0.5f);
  // The old window has to be gone first: WalkInAndUse waits for any building window, so a leftover
  // one would end its wait at once.
  ASSERT_EQ(engine::FindObjectOfType<Overworld_BuildingInterface>(), nullptr);

  Use();
  horn = Row("Battle Horn");
  ASSERT_NE(horn, nullptr);
  EXPECT_FALSE(horn->newText->gameObject().activeSelf()) << "seen once already";
}

TEST_F(OverworldResearch, InDebugModeASlotIsSubmittedWithoutPayment) {
  Use();
  // Switched on only after the hero's walk, so just the press runs in debug mode.
  Singleton::Instance->isDebug = true;
  const int food = Held(ResourceType::Food);
  PressButton(Slots(*Row("Battle Horn"))[0]->gameObject());
  // Reset at once because the fixture reuses a Singleton that already exists, and the flag could
  // carry over into another test.
  Singleton::Instance->isDebug = false;
  EXPECT_EQ(Held(ResourceType::Food), food);
  EXPECT_EQ(meta->GetNewResearch("Battle Horn"), "Battle Horn10");
}

TEST_F(OverworldResearch, AFavouriteIsStoredAndComesFirstWhenTheWindowOpensAgain) {
  Overworld_BuildingInterface& window = Use();
  ResearchUnlockBar* lore = Row("lore1");
  ASSERT_NE(lore, nullptr);
  PressButton(lore->favoriteImage->gameObject());
  // Reads as the name "lore1", then 0 for its one unpaid part, then "!" for the favourite mark.
  EXPECT_EQ(meta->GetNewResearch("lore1"), "lore10!");
  EXPECT_FLOAT_EQ(lore->favoriteImage->color.a, 1);
  PressButton(*window.closeButton);
  engine.RunSeconds(0.5f);
  Overworld_BuildingInterface& again = Use();
  const engine::Transform& rows = again.unlockBarParent->transform();
  ASSERT_GT(rows.childCount(), 0);
  const auto* first = rows.GetChild(0)->gameObject().GetComponent<ResearchUnlockBar>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->research->GetName(), "lore1") << "favourites before the other open researches";
}

TEST_F(OverworldResearch, AFingerRestingOnASlotShowsWhatItAsksFor) {
  Overworld_BuildingInterface& window = Use();
  ResearchUnlockBarCost* food = Slots(*Row("Battle Horn"))[0];
  const int cost = int(std::ceil(10 / (window.currentEfficiencyBonus / 100)));
  const std::string foodName = LangaugeManager::main->GetTextByKey("food");
  std::string wanted = LangaugeManager::main->GetTextByKey("gm85");
  // The message must contain both "/y" and "/x": a failed find yields npos, and replace then
  // throws.
  wanted.replace(wanted.find("/y"), 2, foodName);
  wanted.replace(wanted.find("/x"), 2, std::to_string(cost));
  const int held = Held(ResourceType::Food);
  // The finger leaves the title first, where the cursor rests off every slot.
  Touch(window.titleText->gameObject());
  engine.RunSeconds(0.2f);
  ASSERT_FALSE(food->showingCard);
  input.BeginTouch(0, ScreenCentreOf(food->gameObject()));
  // The finger is held down without lifting, since a quick touch would count as a press on the
  // slot.
  engine.RunSeconds(0.4f);
  EXPECT_TRUE(food->showingCard);
  Card* card = Overworld_CardManager::main->currentCard.get();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetParent(), &food->gameObject());
  const auto* line = card->gameObject().GetComponentInChildren<engine::TextLabel>();
  ASSERT_NE(line, nullptr);
  // The card puts the resource's icon before its name.
  EXPECT_TRUE(line->text().starts_with(wanted.substr(0, wanted.find(foodName)))) << line->text();
  // The icon sits between the text and the name, so the line cannot be compared whole: the part
  // before the name is checked as a prefix and the name as a suffix.
  EXPECT_TRUE(line->text().ends_with(foodName)) << line->text();
  // The first and last positions of the tag agree only when it does not occur twice.
  EXPECT_EQ(line->text().find("<sprite"), line->text().rfind("<sprite")) << "one icon: " << line->text();
  // The finger slides off the slot before it lifts: nothing is paid.
  input.MoveTouch(0, ScreenCentreOf(window.titleText->gameObject()));
  // Lets the slide register before the finger lifts, so that the lift happens over the title and
  // not over the slot.
  engine.RunSeconds(0.2f);
  input.EndTouch(0);
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(food->showingCard) << "the card goes with the finger";
  EXPECT_EQ(Held(ResourceType::Food), held);
}

}  // namespace
}  // namespace scenario
