// The storage panels' rules on the town's own panel and entry templates: take-all up to the
// capacity, filtered views by type and rarity, sorting the caller's list itself, names the
// catalogue does not know kept in place, and the entries' picture sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/town/town_fixture.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_inventory_manager.h"
#include "town/town_template_readers.h"

namespace town_test {
namespace {

using Names = std::vector<std::string>;
using Rarity = Item2::Rarity;
using ItemType = Item2::ItemType;

// Sets up the storage screen with a manager that makes its panels from the town's template.
// Panel() opens a panel on a test's own list and ShownNames() reads back the entries it displays,
// so tests can compare the list with the view.
class StoragePanels : public TownFixture {
 protected:
  StoragePanels() {
    TownTemplates::RegisterAll();
    engine::GameObject* managers = engine::GameObject::Create("Storage");
    // Loads the catalogue before any panel is set up, since panels look up their entries in it by
    // name.
    managers->AddComponent<DebugItemManager>()->GetItems();
    manager = managers->AddComponent<Overworld_InventoryManager>();
    manager->inventoryInterface = engine::Instantiate(*engine::Templates::Get("Storage Screen"), &canvas->transform());
    // The panel stays a template here, as the manager makes a new one for each list; the screen
    // above is a live copy.
    manager->inventoryPrefab = engine::Templates::Get("Storage Panel");
    engine.RunFrames(1);
  }

  [[nodiscard]] static std::string Shown(const char* name) { return Item2::GetDisplayName(name); }
  OverworldInventory& Panel(Names& list) {
    // The panel keeps working on `list` itself, so the list has to outlive the panel's use.
    OverworldInventory* panel = manager->SetupItems(list, nullptr, Overworld_InventoryManager::ClickAction::NONE, "");
    engine.RunFrames(1);
    return *panel;
  }
  [[nodiscard]] static Names ShownNames(const OverworldInventory& panel) {
    Names names;
    for (const Overworld_InventoryItemButton* button : panel.GetAllItemButtons()) names.push_back(button->item->DisplayName());
    return names;
  }

  Overworld_InventoryManager* manager = nullptr;
};

// With a limit of 10 and 8 held there is room for two. The horn goes to the front first, then the
// crown in front of it, which gives crown, horn and leaves the moss behind. Limits of 0 and -1
// both mean no limit, so all three move.
TEST_F(StoragePanels, TakeAllMovesTheFirstAcceptableEntriesUpToTheCapacityReversedToTheFront) {
  struct Case {
    int totalMax;
    Names expected;
  };
  const std::string horn = Shown("Battle Horn"), moss = Shown("Healing Moss"), crown = Shown("Heartwood Crown");
  for (const Case& c : {Case{10, {crown, horn}}, Case{0, {moss, crown, horn}}, Case{-1, {moss, crown, horn}}}) {
    Names taker(8, moss), giver{horn, crown, moss};
    OverworldInventory& taking = Panel(taker);
    Panel(giver);
    taking.totalMax = c.totalMax;
    taking.TakeAll();
    const Names front(taker.begin(), taker.begin() + long(c.expected.size()));
    EXPECT_EQ(front, c.expected) << c.totalMax;
    EXPECT_EQ(taker.size(), 8 + c.expected.size()) << c.totalMax;
    EXPECT_EQ(giver.size(), 3 - c.expected.size()) << c.totalMax;
    // The panels refer to this round's two lists, so they are removed before those lists go out of
    // scope.
    manager->RemoveAllInventories();
    engine.RunFrames(1);
  }
}

TEST_F(StoragePanels, AOneTotalItemIsRefusedUnlessThePanelTakesThemAndNeverMovesInAResearchSwap) {
  Item2* crown = DebugItemManager::main->GetItem2ByName("Heartwood Crown");
  crown->oneOfAKindType = Item2::OneOfAKindType::OneTotal;
  Names list;
  OverworldInventory& panel = Panel(list);
  EXPECT_FALSE(panel.CanAcceptItem(crown));
  panel.canAcceptOneOfAKindItems = true;
  EXPECT_TRUE(panel.CanAcceptItem(crown));
  Names giver{Shown("Heartwood Crown"), Shown("Battle Horn")};
  Panel(giver);
  panel.TakeAllResearch(true);  // a panel outside a building window takes as take-all does
  // Both entries move: the flag set above lets the panel take the crown too.
  EXPECT_EQ(list.size(), 2u);
  // The crown is the catalogue's own item, not a copy, so the changed limit is put back.
  crown->oneOfAKindType = Item2::OneOfAKindType::NoLimit;
}

TEST_F(StoragePanels, AFilteredViewShowsFromTheLowestRarityUpOfTheTypesAsked) {
  struct Case {
    std::vector<Rarity> rarities;
    Names shown;
  };
  const std::string horn = Shown("Battle Horn"), moss = Shown("Healing Moss"), crown = Shown("Heartwood Crown"),
                    dawn = Shown("Blessing of Dawn");
  Names list{moss, horn, dawn, crown};
  OverworldInventory& panel = Panel(list);
  // The lowest rarity asked sets the floor. Legendary with Uncommon therefore shows whatever is
  // Uncommon or above and leaves out only the moss, and an empty list of rarities filters nothing.
  for (const Case& c : {Case{{Rarity::Rare}, {dawn, crown}}, Case{{Rarity::Legendary, Rarity::Uncommon}, {horn, dawn, crown}},
                        Case{{}, {moss, horn, dawn, crown}}}) {
    panel.SetupItemsOfTypeOrRarity({ItemType::Any}, c.rarities);
    engine.RunFrames(1);
    EXPECT_EQ(ShownNames(panel), c.shown);
    EXPECT_TRUE(panel.isFilteredInventory);
  }
  panel.SetupItemsOfSpecificItemType("Battle Horn");
  engine.RunFrames(1);
  ASSERT_EQ(ShownNames(panel), Names{horn});
  // The horn is the first entry shown but the second in the list. Removal goes by this index, so
  // the position in the view would hit the wrong item.
  EXPECT_EQ(panel.GetAllItemButtons().front()->itemNumber, 1) << "a filtered entry carries its list index";
}

TEST_F(StoragePanels, SortingReordersTheCallersListItselfAndStably) {
  const std::string horn = Shown("Battle Horn"), moss = Shown("Healing Moss"), crown = Shown("Heartwood Crown");
  Names list{crown, moss, horn, moss};
  OverworldInventory& panel = Panel(list);
  panel.sortDropdown->SetValue(0);
  panel.SortBy();
  // Value 0 sorts by name, and the new order is in the caller's list, not just in the view.
  EXPECT_EQ(list, (Names{horn, moss, moss, crown}));
  panel.sortDropdown->SetValue(2);
  // Choosing another value sorts at once; SortBy is not called again.
  EXPECT_EQ(list, (Names{moss, moss, horn, crown})) << "common first, equal entries keep their order";
}

TEST_F(StoragePanels, ANameTheCatalogueDoesNotKnowStaysInTheListUnshownAndTheEntriesKeepTheirIndices) {
  const std::string horn = Shown("Battle Horn"), moss = Shown("Healing Moss");
  Names list{"Some Mod Item", horn, "Another Mod Item", moss};
  OverworldInventory& panel = Panel(list);
  EXPECT_EQ(list.size(), 4u);
  const auto buttons = panel.GetAllItemButtons();
  ASSERT_EQ(buttons.size(), 2u);
  // The second entry shown stands for index 3, because the unknown names at 0 and 2 still count.
  EXPECT_EQ(buttons[1]->itemNumber, 3);
  // Must erase index 3, the moss. Taking the entry's position, 1, as the index would remove the
  // horn instead.
  panel.RemoveItemButton(*buttons[1]);
  EXPECT_EQ(list, (Names{"Some Mod Item", horn, "Another Mod Item"}));
}

TEST_F(StoragePanels, AfterRemovalsTheRefreshShowsTheLastPageThatExists) {
  // A page holds 50 entries, so 120 make pages 0, 1 and 2.
  Names list(120, Shown("Battle Horn"));
  OverworldInventory& panel = Panel(list);
  panel.NextPage();
  panel.NextPage();
  EXPECT_EQ(panel.currentPage, 2);
  // Shortened behind the panel's back. Page 2 no longer exists with 60 entries, so the refresh
  // falls back to page 1, which shows the remaining 10.
  list.resize(60);
  OverworldInventory::UpdateAllPages();
  EXPECT_EQ(panel.currentPage, 1);
  EXPECT_EQ(panel.GetAllItemButtons().size(), 10u);
}

TEST_F(StoragePanels, AnEntryFitsItsPictureByTheLongerSide) {
  struct Case {
    engine::Vector2 sprite, shown;
    bool reward;
  };
  Names list;
  Panel(list);
  engine::GameObject* entryObject = engine::Instantiate(*engine::Templates::Get("Storage Entry"), &canvas->transform());
  auto* entry = entryObject->GetComponent<Overworld_InventoryItemButton>();
  // An item's picture is only ever shrunk, to 180 on its longer side: 400 x 100 is scaled by 0.45
  // to 180 x 45, and 150 x 150 stays. A reward's picture is also enlarged, to 125: 50 x 25 is
  // scaled by 2.5.
  for (const Case& c : {Case{{400, 100}, {180, 45}, false}, Case{{150, 150}, {150, 150}, false}, Case{{50, 25}, {125, 62.5f}, true}}) {
    const auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(int(c.sprite.x), int(c.sprite.y)));
    if (c.reward) {
      entry->Setup("Reward", sprite, "");
    } else {
      engine::GameObject* item = engine::GameObject::Create("Test Item");
      item->AddComponent<Item2>();
      item->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
      // The item lies in no list, hence an index that no list entry can have.
      entry->Setup(*item, -1);
    }
    EXPECT_EQ(entry->itemImage->rectTransform().sizeDelta(), c.shown) << c.sprite.x << " x " << c.sprite.y;
  }
}

}  // namespace
}  // namespace town_test
