// The town's storage in the scene "Overworld", played through the pointer and the finger: the
// storage button shows the stored items fifty to a page, a press on a chest walks the hero
// there and opens it, a chest's contents show beside them
// and move across at a quick touch or through the swap buttons, a resting finger shows an
// item's card, a podium shows the item picked for it, and a chest pulled down gives its
// contents back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/context_menu_manager.h"
#include "core/langauge_manager.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "run/item_storage.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_chest.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_podium.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"

namespace scenario {
namespace {

using Names = std::vector<std::string>;

// Checks how items move between the player's stored list on meta and the list inside a placed
// chest or podium. Tests fill those lists first, then open the screen through the storage button,
// a walk to the chest, or Use, which skips the walk. Panels gives the open panels, the player's
// storage first and the chest second. After each action the tests compare the underlying lists as
// well as the screen, and order counts in those comparisons.
class OverworldStorage : public OverworldFixture {
 protected:
  OverworldStorage() { storage = Overworld_InventoryManager::main; }

  [[nodiscard]] static std::string Shown(const char* name) { return Item2::GetDisplayName(name); }
  // The parentheses select the vector constructor that takes a count and a value, so a count of 0
  // gives an empty list.
  [[nodiscard]] static Names Repeated(const char* name, int count) { return Names(size_t(count), Shown(name)); }
  [[nodiscard]] std::vector<OverworldInventory*> Panels() const { return OverworldInventory::OpenPanels(); }
  [[nodiscard]] bool ScreenShown() const { return storage->inventoryInterface->activeSelf(); }
  /// The hero has walked to the object and uses it.
  void Use(Overworld_InteractiveObject& object) {
    // Calls the object directly, so the hero's position plays no part; the wait afterwards gives
    // the screen time to open.
    object.Interact();
    engine.RunSeconds(0.4f);
  }
  [[nodiscard]] int PopUpsSaying(const std::string& key) const {
    const std::string text = LangaugeManager::main->GetTextByKey(key);
    int shown = 0;
    // Each comparison adds 0 or 1, so the result is the number of labels whose whole text equals
    // the translated one. A test can thus demand exactly one pop-up.
    for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) shown += label->text() == text;
    return shown;
  }

  Overworld_InventoryManager* storage = nullptr;
};

TEST_F(OverworldStorage, TheStorageButtonShowsTheStoredItemsFiftyToAPage) {
  struct Case {
    int stored, firstPage;
    bool nextShown;
    int secondPage;
  };
  // The cases sit on the page limit: 0 items give an empty page, 50 fill one page with no next
  // button, and 51 leave one item for the second page. The last number is read only where a next
  // page is expected, so the 50 in the middle case goes unused.
  for (const Case& c : {Case{0, 0, false, 0}, Case{50, 50, false, 50}, Case{51, 50, true, 1}}) {
    meta->storedItems = Repeated("Battle Horn", c.stored);
    PressButton(*Named("Storage"));
    ASSERT_TRUE(ScreenShown()) << c.stored;
    ASSERT_EQ(Panels().size(), 1u);
    OverworldInventory& panel = *Panels().front();
    EXPECT_EQ(int(panel.GetAllItemButtons().size()), c.firstPage) << c.stored;
    EXPECT_EQ(panel.nextPageButton->activeSelf(), c.nextShown) << c.stored;
    EXPECT_FALSE(panel.previousPageButton->activeSelf());
    if (c.nextShown) {
      PressButton(*panel.nextPageButton);
      EXPECT_EQ(int(panel.GetAllItemButtons().size()), c.secondPage);
      EXPECT_TRUE(panel.previousPageButton->activeSelf());
    }
    // The screen has to be closed before the next case, which replaces the stored list and opens
    // it afresh. The panel reference belongs to this pass only.
    PressButton(*panel.closeButton);
    EXPECT_FALSE(ScreenShown());
    engine.RunSeconds(0.3f);
  }
}

TEST_F(OverworldStorage, APressOnAChestWalksTheHeroThereAndOpensItBesideTheStorage) {
  engine::GameObject& chest = Place("Chest Overworld", {-6.5f, -2.5f, 0});
  chest.GetComponent<ItemStorage>()->storedItems = {Shown("Healing Moss")};
  meta->storedItems = {Shown("Battle Horn")};
  Overworld_Dadod* hero = Overworld_Dadod::main;
  // The hero must have finished walking in, so that the walk seen after the tap is the one the tap
  // caused.
  ASSERT_TRUE(engine.RunUntil([&] { return hero->IsFreeToMove() && !hero->overworld_FollowAStarPath->IsMoving(); }, 20))
      << "the hero walks in";
  const engine::Vector3 from = hero->transform().position();

  TapAt(chest.transform().position());
  ASSERT_TRUE(engine.RunUntil([&] { return ScreenShown(); }, 15)) << "the hero walks to the chest and opens it";
  engine.RunSeconds(0.4f);  // the screen slides in
  // Being within 2 units shows that he really walked over, and that the screen did not open from a
  // distance.
  EXPECT_LT(engine::Vector3::Distance(hero->transform().position(), chest.transform().position()), 2)
      << "he stands at the chest, having come from " << from.x << ", " << from.y;
  EXPECT_EQ(chest.GetComponentInChildren<engine::SpriteRenderer>()->sprite, chest.GetComponent<Overworld_Chest>()->openSprite);
  ASSERT_EQ(Panels().size(), 2u);
  EXPECT_EQ(Panels()[1]->GetAllItemButtons().size(), 1u) << "the chest's item beside the stored one";

  // Closing the storage panel alone ends the whole screen, the chest's panel included, and the
  // chest then goes back to its closed picture.
  PressButton(*Panels()[0]->closeButton);
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(ScreenShown());
  EXPECT_EQ(chest.GetComponentInChildren<engine::SpriteRenderer>()->sprite, chest.GetComponent<Overworld_Chest>()->closedSprite);
}

TEST_F(OverworldStorage, AQuickTouchMovesAnItemIntoTheOpenChestAndBackWithoutAMenu) {
  engine::GameObject& chest = Place("Chest Overworld", {-6.5f, -2.5f, 0});
  chest.GetComponent<ItemStorage>()->storedItems = {Shown("Healing Moss")};
  meta->storedItems = {Shown("Battle Horn"), Shown("Heartwood Crown")};
  Use(*chest.GetComponent<Overworld_Chest>());
  ASSERT_EQ(Panels().size(), 2u);
  OverworldInventory& stored = *Panels()[0];
  OverworldInventory& chestPanel = *Panels()[1];
  // Compares the address of the list, which shows that the second panel works on the chest's own
  // items and not on a copy.
  EXPECT_TRUE(chestPanel.UsesItemList(&chest.GetComponent<ItemStorage>()->storedItems));
  EXPECT_TRUE(storage->swapButtons->activeSelf());

  // The first stored entry is the Battle Horn. It lands in front of the Healing Moss, so the chest
  // then reads Horn, Moss and the storage keeps only the Crown.
  Touch(stored.GetAllItemButtons().front()->gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(meta->storedItems, Names{Shown("Heartwood Crown")});
  EXPECT_EQ(chest.GetComponent<ItemStorage>()->storedItems, (Names{Shown("Battle Horn"), Shown("Healing Moss")}));
  EXPECT_EQ(ContextMenuManager::main->currentState, ContextMenuManager::State::noMenu) << "a moved entry opens no menu";

  // The last entry in the chest is now the Healing Moss. On the way back it goes behind the Crown,
  // whereas the Horn went to the front.
  Touch(chestPanel.GetAllItemButtons().back()->gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(meta->storedItems, (Names{Shown("Heartwood Crown"), Shown("Healing Moss")})) << "dropped after the entries left of it";
  PressButton(*stored.closeButton);
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(ScreenShown());
  EXPECT_EQ(chest.GetComponentInChildren<engine::SpriteRenderer>()->sprite, chest.GetComponent<Overworld_Chest>()->closedSprite)
      << "the town ends the interaction and the lid closes";
}

TEST_F(OverworldStorage, AChestThatRefusesAnItemSaysSoAndTheItemMenuOpens) {
  engine::GameObject& chest = Place("Chest Overworld", {-6.5f, -2.5f, 0});
  // This changes the item's shared definition, not one stored copy; the limit is what makes the
  // chest refuse the Crown.
  DebugItemManager::main->GetItem2ByName("Heartwood Crown")->oneOfAKindType = Item2::OneOfAKindType::OneTotal;
  meta->storedItems = {Shown("Heartwood Crown")};
  Use(*chest.GetComponent<Overworld_Chest>());
  ASSERT_EQ(Panels().size(), 2u);
  Touch(Panels()[0]->GetAllItemButtons().front()->gameObject());
  EXPECT_EQ(meta->storedItems, Names{Shown("Heartwood Crown")});
  EXPECT_TRUE(chest.GetComponent<ItemStorage>()->storedItems.empty());
  EXPECT_EQ(PopUpsSaying("gm98"), 1);
  // A refused touch falls through to the item's menu, the opposite of a successful move, which
  // leaves the state at noMenu.
  EXPECT_NE(ContextMenuManager::main->currentState, ContextMenuManager::State::noMenu);
  DebugItemManager::main->GetItem2ByName("Heartwood Crown")->oneOfAKindType = Item2::OneOfAKindType::NoLimit;
}

TEST_F(OverworldStorage, ARestingFingerShowsTheCardAndMovesNothing) {
  engine::GameObject& chest = Place("Chest Overworld", {-6.5f, -2.5f, 0});
  meta->storedItems = {Shown("Battle Horn")};
  Use(*chest.GetComponent<Overworld_Chest>());
  Overworld_InventoryItemButton* entry = Panels()[0]->GetAllItemButtons().front();
  input.BeginTouch(0, ScreenCentreOf(entry->gameObject()));
  // The finger stays down for 0.35 seconds, long enough to count as resting; Touch would lift it
  // and move the item instead.
  engine.RunSeconds(0.35f);
  EXPECT_EQ(Overworld_InventoryItemButton::cardShowingFromInventoryItemButton.get(), entry);
  EXPECT_TRUE(entry->card);
  input.EndTouch(0);
  // Two frames pass after the release, so a move wrongly set off by lifting the finger would show
  // in the list below.
  engine.RunFrames(2);
  EXPECT_EQ(meta->storedItems, Names{Shown("Battle Horn")});
}

TEST_F(OverworldStorage, TheSwapButtonsMoveEverythingThatFitsAcross) {
  engine::GameObject& chest = Place("Chest Overworld", {-6.5f, -2.5f, 0});
  // A reference to the chest's live list, so the later checks see its current contents without
  // fetching it again.
  auto& inChest = chest.GetComponent<ItemStorage>()->storedItems;
  inChest = {Shown("Healing Moss")};
  meta->storedItems = {Shown("Battle Horn"), Shown("Heartwood Crown")};
  Use(*chest.GetComponent<Overworld_Chest>());
  // Entries are taken from the front and put at the front, which reverses them: the Horn gives
  // Horn, Moss, then the Crown gives Crown, Horn, Moss. Moving back reverses the three again into
  // Moss, Horn, Crown, so a round trip does not restore the original order.
  PressButton(*Named("ToOther"));
  EXPECT_TRUE(meta->storedItems.empty());
  EXPECT_EQ(inChest, (Names{Shown("Heartwood Crown"), Shown("Battle Horn"), Shown("Healing Moss")}));
  PressButton(*Named("ToStorage"));
  EXPECT_TRUE(inChest.empty());
  EXPECT_EQ(meta->storedItems, (Names{Shown("Healing Moss"), Shown("Battle Horn"), Shown("Heartwood Crown")}))
      << "each taken entry goes to the front";
}

TEST_F(OverworldStorage, APodiumShowsThePickedItemAndGivesItBackWhenUsedAgain) {
  engine::GameObject& podium = Place("Podium", {-6.5f, -2.5f, 0});
  auto& shownOn = podium.GetComponent<ItemStorage>()->storedItems;
  meta->storedItems = {Shown("Battle Horn"), Shown("Healing Moss")};
  Use(*podium.GetComponent<Overworld_Podium>());
  ASSERT_TRUE(ScreenShown());
  // The last stored entry, the Healing Moss, is the one picked. Unlike a chest, the podium takes a
  // single pick and the screen closes at once.
  Touch(Panels()[0]->GetAllItemButtons().back()->gameObject());
  EXPECT_FALSE(ScreenShown()) << "a pick closes the screen";
  engine.RunSeconds(0.5f);
  EXPECT_EQ(meta->storedItems, Names{Shown("Battle Horn")});
  EXPECT_EQ(shownOn, Names{"Healing Moss"});
  EXPECT_TRUE(podium.GetComponent<Overworld_Podium>()->itemSprite->enabled());

  // The second use closes the screen without a pick. By then the podium is empty and the Moss is
  // back at the end of the storage, behind the Horn.
  Use(*podium.GetComponent<Overworld_Podium>());
  PressButton(*Panels()[0]->closeButton);
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(shownOn.empty());
  EXPECT_EQ(meta->storedItems, (Names{Shown("Battle Horn"), Shown("Healing Moss")}));
}

}  // namespace
}  // namespace scenario
