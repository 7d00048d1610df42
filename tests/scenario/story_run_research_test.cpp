// The town's research in a story run's scene "Game": the menu of an item in the bag offers the
// research that asks for it once its building has been discovered, and shows it in the town's
// research rows, whose slots show their price but take nothing away from the building.
#include <gtest/gtest.h>

#include "battle_scene.h"
#include "cards/context_menu_button.h"
#include "core/singleton.h"
#include "platform/core/object_registry.h"
#include "saves/meta_progress_save_manager.h"
#include "town/research_unlock_bar.h"
#include "town/research_unlock_bar_cost.h"

namespace scenario {
namespace {

class StoryRunResearch : public BattleScene {
 protected:
  void SetUp() override {
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->storyMode = true;
    Singleton::Instance->storyModeSlot = 1;
    Open({Character::CharacterName::Dadod, {}});
  }
  void TearDown() override { Singleton::Instance->storyMode = false; }
};

TEST_F(StoryRunResearch, AWeaponsMenuShowsTheLibrarysResearchThatAsksForAWeapon) {
  MetaProgressSaveManager::main->researchBuildingsDiscovered = {"LIBRARY"};
  ItemMovement* cleaver = Item("Rusty Cleaver");
  ASSERT_NE(cleaver, nullptr);
  Tap(At(*cleaver));
  engine::GameObject* view = MenuButton(ContextMenuButton::Type::viewResearch);
  ASSERT_NE(view, nullptr) << "the library's mission research asks for any weapon";
  ClickButton(*view);
  const std::vector<ResearchUnlockBar*> rows = engine::FindObjectsOfType<ResearchUnlockBar>();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_NE(rows[0]->research, nullptr);
  EXPECT_EQ(rows[0]->research->GetName(), "The First Descent");
  const auto slots = rows[0]->gameObject().GetComponentsInChildren<ResearchUnlockBarCost>();
  ASSERT_EQ(slots.size(), 2u) << "its treasure and its weapon";
  EXPECT_EQ(slots[0]->text->text(), "6") << "outside a building no efficiency changes the price";
  EXPECT_EQ(slots[1]->requiredType, ResearchUnlockBarCost::RequiredType::itemType);
}

}  // namespace
}  // namespace scenario
