// Vaduzur's leather pouch, played through the mouse: its item menu offers to open it, the open
// pouch's window stands on the backpack's cells and takes a potion dropped on it, and refuses a
// weapon with the placement pop-up, sending it off the grid.
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "platform/core/object_registry.h"
#include "platform/ui/text_label.h"
#include "run/item_pouch_master.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;

class VaduzurPouch : public BattleScene {
 protected:
  /// Whether a pop-up with the text of the key stands on screen.
  static bool PopUpShows(const char* key) {
    const std::string text = LangaugeManager::main->GetTextByKey(key);
    const auto labels = engine::FindObjectsOfType<engine::TextLabel>();
    return std::any_of(labels.begin(), labels.end(), [&](const engine::TextLabel* label) { return label->text() == text; });
  }

  static bool Inside(const ItemPouch& pouch, const ItemMovement& item) {
    return std::any_of(pouch.itemsInside.begin(), pouch.itemsInside.end(),
                       [&](const auto& member) { return member.get() == &item.gameObject(); });
  }
};

TEST_F(VaduzurPouch, OpensFromItsMenuTakesAPotionAndRefusesAWeapon) {
  Open({Character::CharacterName::Vaduzur, {"Rat"}}, {"Leather Pouch", "Red Tonic", "Bone Dagger"});
  ItemMovement* pouchItem = Item("Leather Pouch");
  ItemMovement* tonic = Item("Red Tonic");
  ItemMovement* dagger = Item("Bone Dagger");
  ASSERT_TRUE(pouchItem && tonic && dagger);
  ItemPouch* pouch = pouchItem->GetComponent<ItemPouch>();
  ASSERT_NE(pouch, nullptr);
  ASSERT_FALSE(pouch->open);

  Tap(At(*pouchItem));
  engine::GameObject* open = MenuButton(Command::openPouch);
  ASSERT_NE(open, nullptr) << "the pouch's menu offers to open it";
  ClickButton(*open);
  engine.RunSeconds(0.5f);  // the window grows open
  ASSERT_TRUE(pouch->open);
  const std::vector<Vector2> window = PouchSquares();
  ASSERT_EQ(window.size(), 3u);

  DragAndDrop(At(*tonic), window[0]);
  EXPECT_EQ(At(*tonic), window[0]);
  EXPECT_TRUE(Inside(*pouch, *tonic));

  DragAndDrop(At(*dagger), window[1]);
  EXPECT_TRUE(PopUpShows("gm34"));
  EXPECT_FALSE(Inside(*pouch, *dagger));
  EXPECT_FALSE(dagger->inGrid) << "a refused item is sent off the grid";
  EXPECT_NE(At(*dagger), window[1]);
}

TEST_F(VaduzurPouch, ItsWindowCoversTheBagBehindItAndItsCrossClosesIt) {
  Open({Character::CharacterName::Vaduzur, {"Rat"}}, {"Leather Pouch"});
  ItemMovement* pouchItem = Item("Leather Pouch");
  ASSERT_NE(pouchItem, nullptr);
  ItemPouch* pouch = pouchItem->GetComponent<ItemPouch>();
  Tap(At(*pouchItem));
  ClickButton(*MenuButton(Command::openPouch));
  engine.RunSeconds(0.5f);
  ASSERT_TRUE(pouch->open);
  const ItemPouchMaster* window = pouch->pouchContents->GetComponent<ItemPouchMaster>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->itemPouch.get(), pouch);

  // The middle of the window is covered, at the window's depth; the pointer there hovers it.
  const Vector2 middle = PouchSquares()[1];
  float z = 0;
  EXPECT_TRUE(ItemPouchMaster::IsBlocked(middle, z));
  EXPECT_FLOAT_EQ(z, window->transform().position().z);
  input.MovePointer(Screen(middle));
  engine.RunFrames(2);
  EXPECT_TRUE(pouch->isHoveringOver);

  // A press on the window away from its cross leaves the pouch open; the cross in the window's
  // corner closes the pouch, and its window leaves the list.
  Tap(middle);
  EXPECT_TRUE(pouch->open);
  const engine::Transform* cross = window->transform().Find("Close");
  ASSERT_NE(cross, nullptr);
  Tap(cross->position());
  EXPECT_FALSE(pouch->open);
  EXPECT_FALSE(ItemPouchMaster::IsBlocked(middle, z));
  EXPECT_FALSE(pouch->isHoveringOver);
}

}  // namespace
}  // namespace scenario
