// The building windows' numbers and rules on small fixture buildings: what a grinder's items are
// worth before and after its efficiency, what a researcher charges and says, which items a
// research slot takes and what it charges, and the "new" label a research row flashes once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "run/items_held.h"
#include "tests/town/town_fixture.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_inventory.h"
#include "town/overworld_resource_display_panel.h"
#include "town/research_unlock_bar.h"
#include "town/research_unlock_bar_cost.h"
#include "town/town_template_readers.h"

namespace town_test {
namespace {

using Type = Overworld_BuildingInterface::Type;
using Rarity = Item2::Rarity;
using ItemType = Item2::ItemType;
using Marker = MetaProgressSaveManager::Marker;

// Builds windows over a catalogue that each test fills itself. Item() enters catalogue items,
// while Grinder() and Researcher() return a window that has already run its first frames at the
// wanted efficiency, so a test can check its figures at once or change its state and run further
// frames.
class BuildingWindows : public TownFixture {
 protected:
  using ItemTypes = std::vector<ItemType>;

  BuildingWindows() {
    // Registered first, because Grinder() and the research slot test fetch their templates by
    // name.
    TownTemplates::RegisterAll();
    items = engine::GameObject::Create("Catalogue items")->AddComponent<DebugItemManager>();
  }

  /// A catalogue item of `cells` one-cell colliders.
  Item2& Item(const std::string& name, Rarity rarity, int cells, Resources extras = {}, ItemTypes types = {ItemType::Weapon}) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // An item's worth grows with its cells, each a child with its own 1 x 1 collider. With `cells`
    // at 0 the item has no collider and is worth nothing.
    for (int i = 0; i < cells; ++i) engine::GameObject::Create("Cell", &object->transform())->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* item = object->AddComponent<Item2>();
    item->rarity = rarity;
    item->itemType = std::move(types);
    item->resourcesToGet = std::move(extras);
    // Windows find stored items by name through this catalogue; an item not entered here would
    // count as unknown.
    items->item2s.emplace_back(item);
    return *item;
  }
  /// The workshop's window over a launcher holding `stored`, at `efficiency` percent.
  Overworld_BuildingInterface& Grinder(std::vector<std::string> stored, float efficiency, std::vector<Overworld_BuildingInterface::ResourceMultiplier> rates) {
    auto* launcher = engine::GameObject::Create("Grinder")->AddComponent<Overworld_BuildingInterfaceLauncher>();
    launcher->storedItems = std::move(stored);
    engine::GameObject* made = engine::Instantiate(*engine::Templates::Get("Workshop Window"), &canvas->transform());
    auto* window = made->GetComponent<Overworld_BuildingInterface>();
    // The window reads the stored names from the launcher, so the launcher has to be linked before
    // the first frame runs.
    window->overworld_BuildingInterfaceLauncher = launcher;
    window->resourceMultipliers = std::move(rates);
    engine.RunFrames(1);
    // Set after the first frame and followed by a recount by hand, so the panels show amounts
    // worked out at this efficiency and not at one from the window's start.
    window->currentEfficiencyBonus = efficiency;
    window->UpdateGrindingValue();
    return *window;
  }
  /// A researcher whose storage panel holds `stored`, at `efficiency` percent.
  Overworld_BuildingInterface& Researcher(std::vector<std::string>& stored, float efficiency) {
    // Put together by hand instead of from a template: just the button, message, progress bar and
    // storage panel that the research tests look at.
    engine::GameObject* object = engine::GameObject::Create("Researcher", &canvas->transform());
    auto* window = object->AddComponent<Overworld_BuildingInterface>();
    window->type = Type::Researcher;
    window->button = engine::GameObject::Create("Research", &object->transform());
    window->researchedAlreadyText = engine::GameObject::Create("Message", &object->transform())->AddComponent<engine::TextLabel>();
    window->slider = engine::GameObject::Create("Progress", &object->transform())->AddComponent<engine::Slider>();
    window->overworldInventory = engine::GameObject::Create("Panel", &object->transform())->AddComponent<OverworldInventory>();
    // The panel works on the caller's own list, not on a copy. A test can therefore swap the item
    // by assigning to `stored`, and sees the list empty after the research; the list must stay
    // alive while frames run.
    window->overworldInventory->Setup(stored, nullptr, Overworld_InventoryManager::ClickAction::NONE);
    engine.RunFrames(1);
    window->currentEfficiencyBonus = efficiency;
    // Forgets the item of the setup frame, so that the next frame takes the stored one as new, now
    // at the wanted efficiency.
    window->lastItem.clear();
    engine.RunFrames(1);  // it sees its first item
    return *window;
  }

  // Stored lists hold display names, not object names, so the tests pass names through here before
  // they store or compare them.
  [[nodiscard]] static std::string Shown(const std::string& name) { return Item2::GetDisplayName(name); }
  [[nodiscard]] int PopUpsSaying(const std::string& key) const {
    const std::string text = language->GetTextByKey(key);
    int shown = 0;
    // Adds 1 for each label whose whole text equals the translated message; a label that merely
    // contains it does not count.
    for (engine::TextLabel* label : canvas->GetComponentsInChildren<engine::TextLabel>(true)) shown += label->text() == text;
    return shown;
  }

  DebugItemManager* items = nullptr;
};

// Each case grinds its own stored list and compares both panels: the amounts at the plain rate and
// those after the efficiency. The button and the efficiency text must appear together, and only if
// the items are worth something.
TEST_F(BuildingWindows, AGrinderPricesItsItemsBeforeAndAfterItsEfficiency) {
  Item("Rare Pair", Rarity::Rare, 2);
  Item("Uncommon Single", Rarity::Uncommon, 1);
  Item("Weightless", Rarity::Legendary, 0, {{ResourceType::Treasure, 4}});
  Item("Coin Bag", Rarity::Common, 1, {{ResourceType::Treasure, 2}});
  Item("Gem Bag", Rarity::Common, 1, {{ResourceType::Treasure, 3}});
  struct Case {
    std::vector<std::string> stored;
    float efficiency;
    Resources before, after;
    bool shown;
  };
  // Half a food for each point of worth, so a worth of 4 gives 2 food.
  const std::vector<Overworld_BuildingInterface::ResourceMultiplier> food{{ResourceType::Food, 0.5f}};
  for (const Case& c : {
           // worth 4: 2 food, 3 after 150 %
           Case{{Shown("Rare Pair")}, 150, {{ResourceType::Food, 2}}, {{ResourceType::Food, 3}}, true},
           // worth 2 (1.5 to even): 1 food
           Case{{Shown("Uncommon Single")}, 100, {{ResourceType::Food, 1}}, {{ResourceType::Food, 1}}, true},
           // worth nothing, whatever it carries: no button
           Case{{Shown("Weightless")}, 100, {{ResourceType::Treasure, 4}}, {{ResourceType::Treasure, 4}}, false},
           Case{{}, 100, {}, {}, false},
           // two extras of treasure show as one sum after the rate
           Case{{Shown("Coin Bag"), Shown("Gem Bag")}, 100, {{ResourceType::Food, 1}, {ResourceType::Treasure, 5}},
                {{ResourceType::Food, 1}, {ResourceType::Treasure, 5}}, true},
           // a name the catalogue does not know adds nothing
           Case{{"LOST MOD ITEM", Shown("Rare Pair")}, 100, {{ResourceType::Food, 2}}, {{ResourceType::Food, 2}}, true},
       }) {
    // Names the case in a failure message; back() must not be called on the empty list.
    const std::string label = c.stored.empty() ? "nothing" : c.stored.back();
    Overworld_BuildingInterface& window = Grinder(c.stored, c.efficiency, food);
    EXPECT_EQ(window.resourceDisplayPanelBeforeBonus->resources, c.before) << label;
    EXPECT_EQ(window.resourceDisplayPanel->resources, c.after) << label;
    EXPECT_EQ(window.button->activeSelf(), c.shown) << label;
    EXPECT_EQ(window.efficiencyText->gameObject().activeSelf(), c.shown) << label;
    // Each case builds a new window, so the old one is destroyed and given a frame to go before
    // the next begins.
    engine::Destroy(&window.gameObject());
    engine.RunFrames(1);
  }
}

TEST_F(BuildingWindows, GrindingPaysTheAmountsAfterEfficiencyKeepsUnknownNamesAndMarksTheSale) {
  Item("Rare Pair", Rarity::Rare, 2);
  meta->resources = {{ResourceType::Food, 1}};
  Overworld_BuildingInterface& window = Grinder({Shown("Rare Pair"), "LOST MOD ITEM"}, 150, {{ResourceType::Food, 0.5f}});
  // The pair gives 2 food at the plain rate and 3 at 150 %; with the 1 already held that makes the
  // 4 expected below.
  window.DoGrinding();
  EXPECT_EQ(Held(ResourceType::Food), 4);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::soldSomethingInTown));
  EXPECT_EQ(window.overworld_BuildingInterfaceLauncher->storedItems, std::vector<std::string>{"LOST MOD ITEM"})
      << "an item of a mod not loaded is kept for when it is";
  // The name left in storage is worth nothing, so there is nothing more to grind and the button
  // goes.
  EXPECT_FALSE(window.button->activeSelf());
}

TEST_F(BuildingWindows, EfficiencyShowsAsItsShortestDecimal) {
  Overworld_BuildingInterface& window = Grinder({}, 100, {});
  for (const auto& [percent, shown] : std::initializer_list<std::pair<float, const char*>>{{112.5f, "112.5%"}, {80, "80%"}, {100, "100%"}}) {
    window.SetEfficiencyText(percent);
    // Searches within the text because translated words may surround the number. The percent sign
    // belongs to the search: "80.0%" does not contain "80%", so a needless decimal would fail.
    EXPECT_NE(window.efficiencyText->text().find(shown), std::string::npos) << window.efficiencyText->text();
  }
}

// A price is divided by the efficiency, not multiplied: 10 food at 125 % cost 10 / 1.25 = 8. At 80
// % the result is 12.5, a tie that goes to the even 12.
TEST_F(BuildingWindows, AResearcherChargesLessTheMoreEfficientItIsRoundingHalfToEven) {
  std::vector<std::string> none;
  Overworld_BuildingInterface& window = Researcher(none, 100);
  for (const auto& [efficiency, paid] : std::initializer_list<std::pair<float, int>>{{80, 12}, {125, 8}, {100, 10}, {200, 5}}) {
    window.currentEfficiencyBonus = efficiency;
    EXPECT_EQ(window.GetResourcesWithEfficiency({{ResourceType::Food, 10}}), (Resources{{ResourceType::Food, paid}})) << efficiency;
  }
  window.type = Type::NewResearcher;
  // For this type the entry for food stays in the result, but its amount becomes 0.
  EXPECT_EQ(window.GetResourcesWithEfficiency({{ResourceType::Food, 10}}), (Resources{{ResourceType::Food, 0}})) << "other kinds";
}

// Follows one window through its states by changing the stored item and the food held: no research
// known, research too dear, research paid and finished, and the same item again once it is
// researched.
TEST_F(BuildingWindows, AResearcherSaysWhenAnItemHasNoResearchOrIsResearchedAndResearchesTheRest) {
  Item2& charm = Item("Charm", Rarity::Rare, 1, {}, {ItemType::Magic});
  // A new list with the charm's research alone, so the plain item is sure to have none.
  meta->researchList = std::make_shared<MetaProgressSaveManager::ResearchList>();
  MetaProgressSaveManager::Research research;
  research.item = &charm.gameObject();
  // Prices are stored as negative amounts. At 80 % this one comes to 12 food, since 12.5 rounds to
  // the even number.
  research.resources = {{ResourceType::Food, -10}};
  research.objsToUnlock = {&charm.gameObject()};
  meta->researchList->researchList = {research};
  meta->resources = {{ResourceType::Food, 11}};
  Item("Plain", Rarity::Common, 1);

  std::vector<std::string> stored{Shown("Plain")};
  Overworld_BuildingInterface& window = Researcher(stored, 80);
  EXPECT_EQ(window.researchedAlreadyText->text(), language->GetTextByKey("gm64b"));
  EXPECT_FALSE(window.button->activeSelf());

  // Replaces the content of the list the panel already refers to; the window notices the new item
  // in the next frame.
  stored = {Shown("Charm")};
  engine.RunFrames(1);
  EXPECT_FALSE(window.researchedAlreadyText->gameObject().activeSelf());
  ASSERT_TRUE(window.button->activeSelf());
  window.DoResearch();
  EXPECT_EQ(PopUpsSaying("gm35"), 1) << "12 food at 80 %, 11 held";
  // A refused research takes nothing, not even a part of the price.
  EXPECT_EQ(Held(ResourceType::Food), 11);

  // Exactly the price: holding as much as is asked is enough, and nothing remains afterwards.
  meta->resources = {{ResourceType::Food, 12}};
  window.DoResearch();
  engine.RunSeconds(0.7f);  // the bar fills in half a second
  EXPECT_EQ(Held(ResourceType::Food), 0);
  EXPECT_TRUE(meta->ResearchComplete(research));
  // This marker goes with the charm's item type, Magic.
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::completedMagicResearch));
  EXPECT_TRUE(stored.empty()) << "the researched item is used up";

  stored = {Shown("Charm")};
  engine.RunFrames(1);
  EXPECT_EQ(window.researchedAlreadyText->text(), language->GetTextByKey("gm64"));
  // For an item already researched the bar stands full at once, without filling again.
  EXPECT_FLOAT_EQ(window.slider->value(), window.slider->maxValue());
}

TEST_F(BuildingWindows, AResearcherTemplateOpensNoWindowThroughItsLauncher) {
  engine::GameObject* prefab = engine::GameObject::Create("Desk");
  // The type is set on the prefab itself, where the launcher can read it before it opens anything.
  // Callers of OpenInterface must expect the null this gives.
  prefab->AddComponent<Overworld_BuildingInterface>()->type = Type::Researcher;
  auto* launcher = engine::GameObject::Create("Desk Building")->AddComponent<Overworld_BuildingInterfaceLauncher>();
  launcher->buildingInterfacePrefab = prefab;
  EXPECT_EQ(launcher->OpenInterface(), nullptr);
}

// First the price, then the items. Unlike the researcher's own price, which rounds a half to even,
// a slot rounds any fraction up, so the same 10 food at 80 % cost 13 here and 12 there.
TEST_F(BuildingWindows, AResearchSlotChargesItsPriceRoundedUpAndTakesOnlyWhatFits) {
  engine::GameObject* object = engine::GameObject::Create("Window", &canvas->transform());
  auto* window = object->AddComponent<Overworld_BuildingInterface>();
  auto* slot = engine::Instantiate(*engine::Templates::Get("Research Cost"), &object->transform())->GetComponent<ResearchUnlockBarCost>();
  // The quotients are 10 / 0.8 = 12.5, 10 / 1.5 = 6.67 and 10 / 1 = 10, each raised to the next
  // whole number.
  for (const auto& [efficiency, cost] : std::initializer_list<std::pair<float, int>>{{80, 13}, {150, 7}, {100, 10}}) {
    window->currentEfficiencyBonus = efficiency;
    // The slot is set up again after each change of efficiency, with the window it takes the
    // efficiency from.
    slot->Setup(Resource{ResourceType::Food, 10}, window);
    EXPECT_EQ(slot->GetCost(10), cost) << efficiency;
  }
  Overworld_BuildingInterface::Research research;
  research.name = "lore1";
  research.itemTypesRequired = {ItemType::Any};
  // Rare is the lowest rarity accepted, not the only one: the legendary item below is taken too.
  research.itemRaritiesRequired = {Rarity::Rare};
  research.SetupList();
  slot->Setup(ItemType::Any, Rarity::Rare);
  // With any type allowed, the line for the type stays empty and only the rarity is named.
  EXPECT_EQ(slot->text->text(), "<br>" + language->GetTextByKey("Rare"));
  Item2& unique = Item("Unique", Rarity::Legendary, 1);
  // Its rarity would do; this limit alone must keep it out of the slot.
  unique.oneOfAKindType = Item2::OneOfAKindType::OneTotal;
  struct Case {
    Item2* item;
    bool taken;
  };
  // Both letters are legendary with no limit set, so it is their names that keep them out. A null
  // item is refused as well, without a crash.
  for (const Case& c : {Case{&Item("Common Thing", Rarity::Common, 1), false}, Case{&unique, false},
                        Case{&Item("Mysterious Letter", Rarity::Legendary, 1), false}, Case{&Item("Mysterious Letter Variant", Rarity::Legendary, 1), false}, Case{nullptr, false},
                        Case{&Item("Rare Thing", Rarity::Rare, 1), true}, Case{&Item("Legendary Thing", Rarity::Legendary, 1), true}}) {
    // Starts each case with the requirement open again. Otherwise the rare item would leave it
    // complete, and the legendary one after it would prove nothing.
    research.SetupList();
    slot->SetNumber(0, research);
    EXPECT_EQ(slot->GetItem(c.item), c.taken) << (c.item ? c.item->gameObject().name : "none");
    // Taking an item completes requirement 0, the only one here; a refused item must leave it
    // open.
    EXPECT_EQ(research.IsComplete(0), c.taken);
  }
}

}  // namespace
}  // namespace town_test
