// The same-type rule as the player meets it: an item dropped beside one of its own type while the
// rule holds is sent away with the rule's pop-up.
#include "backpack/backpack_scene.h"
#include "backpack/item_movement_manager.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "platform/ui/text_label.h"
#include "tests/core/ui_templates.h"

namespace backpack_test {
namespace {

class SameTypeNeighboursTest : public BackpackScene {
 protected:
  SameTypeNeighboursTest() {
    engine::GameObject::Create("ItemMovementManager")->AddComponent<ItemMovementManager>();
    core_test::MakeUICanvas();
    language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
    language->ChooseLanague(0);
    popUps = engine::GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
    popUps->popUpPrefab = core_test::PopUpTemplate();
    // The managers are made and set up first, then one frame lets them start, so that a drop in a
    // test finds them ready.
    engine.RunFrames(1);
  }

  std::vector<std::string> PopUpTexts() const {
    std::vector<std::string> texts;
    for (const engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) texts.push_back(label->text());
    return texts;
  }

  LangaugeManager* language = nullptr;
  PopUpManager* popUps = nullptr;
};

TEST_F(SameTypeNeighboursTest, DroppingAWeaponBesideAnotherShowsTheRulesPopUpAndOneOfThemLeaves) {
  ItemMovement* rule = MakeItem("Prism", {5, 3});
  // The rule's carrier gets a type of its own, so it doesn't count as a neighbour of the weapons'
  // type and has no cause to leave.
  rule->myItem->itemType = {Item2::ItemType::Gem};
  Give(rule, ItemStatus::cannotPlaceItemsOfSameTypeAdjacent);
  ItemMovement* sword = MakeItem("Sword", {1, 1});
  ItemMovement* axe = MakeItem("Axe", {4, 0});
  for (ItemMovement* weapon : {sword, axe}) weapon->myItem->itemType = {Item2::ItemType::Weapon};
  // PopUpTexts gathers the text of any label in the scene, so there must be none before the drop;
  // a match later then comes from the drop.
  ASSERT_TRUE(PopUpTexts().empty());

  DragAndDrop({4, 0}, {2, 1});
  Settle();
  const std::string text = language->GetTextByKey("is28");
  // An empty text could match an empty label, and the check below would then prove nothing.
  ASSERT_FALSE(text.empty());
  const auto shown = PopUpTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << "the rule's text is shown";
  // The flags differ when one weapon stays and the other goes; which one goes is left open.
  EXPECT_NE(sword->inGrid, axe->inGrid) << "exactly one of the two leaves";
  EXPECT_TRUE(rule->inGrid);
}

}  // namespace
}  // namespace backpack_test
