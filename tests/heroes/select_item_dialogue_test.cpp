// The item choice dialog from its shipped template: its tiles, the pick that becomes a stored
// curse, and the single close that animates the window out.
#include <gtest/gtest.h>

#include "backpack/bag_fixture.h"
#include "heroes/carving_templates.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/ui_carving_indicator.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "run/curse_manager.h"

namespace {

// Opens the item choice dialog from its registered template and presses its tiles. SetupItems
// fills itemParent with one tile per offered item; a press on a tile reaches the dialog, which
// stores a copy with the CurseManager and closes itself. The constructor therefore creates the
// manager and registers the templates before it instantiates the dialog, then runs a frame so that
// all of them have started.
class SelectItemDialogueTest : public BagTest {
 protected:
  SelectItemDialogueTest() {
    curses = engine::GameObject::Create("Curses")->AddComponent<CurseManager>();
    CarvingTemplates::RegisterAll();
    engine::GameObject* prefab = engine::Templates::Get("SelectItemDialogue");
    dialogue = engine::Instantiate(*prefab)->GetComponent<SelectItemDialogue>();
    for (const char* name : {"Hex", "Rot", "Thorn"}) {
      engine::GameObject* curse = engine::Templates::Create(name);
      offered.push_back(curse->AddComponent<Item2>());
    }
    engine.RunFrames(1);
  }

  // The tiles in child order, read afresh on each call. A child without the component stays in the
  // list as null, so that an index still matches the offered item.
  [[nodiscard]] std::vector<UICarvingIndicator*> Tiles() const {
    std::vector<UICarvingIndicator*> tiles;
    for (engine::Transform* child : dialogue->itemParent->children()) {
      tiles.push_back(child->gameObject().GetComponent<UICarvingIndicator>());
    }
    return tiles;
  }

  CurseManager* curses = nullptr;
  SelectItemDialogue* dialogue = nullptr;
  std::vector<Item2*> offered;
};

TEST_F(SelectItemDialogueTest, TheDialogShowsItsTitleAndOneTilePerItem) {
  ASSERT_NE(dialogue, nullptr);
  dialogue->SetupName("Choose a curse");
  EXPECT_EQ(dialogue->titleText->text(), "Choose a curse");
  for (const bool skippable : {false, true}) {
    // An empty offer is enough here, since only the visibility of the done button is compared.
    dialogue->SetupItems({}, skippable);
    EXPECT_EQ(dialogue->doneButton->activeSelf(), skippable);
  }
  dialogue->SetupItems(offered, false);
  const std::vector<UICarvingIndicator*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 3u);
  for (size_t i = 0; i < tiles.size(); ++i) {
    ASSERT_NE(tiles[i], nullptr);
    EXPECT_EQ(tiles[i]->GetItem(), offered[i]) << "in order";
    EXPECT_EQ(tiles[i]->typeOfButton, UICarvingIndicator::TypeOfButton::chooseFromLimitedMenu);
  }
}

TEST_F(SelectItemDialogueTest, APressedTileBecomesOneStoredCurseAndTheWindowAnimatesOut) {
  dialogue->SetupItems(offered, false);
  // Raised as for an open event window, so that the close has a flag to clear.
  gameManager->viewingEvent = true;
  // The handle turns false when the window is destroyed; the raw pointer could not be tested after
  // that.
  const engine::Ref<SelectItemDialogue> alive(dialogue);
  Tiles()[1]->OnPressStart("confirm", false);
  ASSERT_EQ(curses->CursesStored(), 1);
  engine::GameObject& stored = curses->transform().GetChild(0)->gameObject();
  EXPECT_EQ(stored.name, "Rot(Clone)") << "a copy of the offered template";
  EXPECT_EQ(stored.transform().position(), (engine::Vector3{-999, -999, 0}));
  EXPECT_FALSE(stored.activeSelf());
  EXPECT_FALSE(gameManager->viewingEvent);
  EXPECT_TRUE(dialogue->finished);

  // No frame has run since the first press, so the tiles still exist and only the finished state
  // can turn this press away.
  Tiles()[0]->OnPressStart("confirm", false);
  EXPECT_EQ(curses->CursesStored(), 1) << "a second press while the window leaves picks nothing";
  engine.RunSeconds(0.1f);
  EXPECT_TRUE(alive) << "the window is still animating out";
  // By now 0.4 seconds have passed, so the window has to go between 0.1 and 0.4 seconds after the
  // pick.
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(alive);
}

TEST_F(SelectItemDialogueTest, EndingTwiceActsOnce) {
  dialogue->EndEvent();
  gameManager->viewingEvent = true;  // another event opened meanwhile
  // If the second call cleared the flag again, it would end the event that opened in between.
  dialogue->EndEvent();
  EXPECT_TRUE(gameManager->viewingEvent);
  EXPECT_TRUE(dialogue->finished);
}

}  // namespace
