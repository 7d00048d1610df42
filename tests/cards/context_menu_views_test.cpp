// The item menu's authored templates and the views it opens besides the item menu: the mission
// menu of a mission entry, whose button shows the mission's card in the card viewer, and the
// research viewer, which stays shut for an item no research asks for.
#include <filesystem>

#include "card_fixture.h"
#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_manager.h"
#include "cards/context_misson_menu.h"
#include "cards/item_menu_template_reader.h"
#include "frontend/scroll_card.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/application.h"
#include "platform/core/object_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "town/town_template_readers.h"

namespace cards_test {
namespace {

using MenuState = ContextMenuManager::State;

// The fixture registers the authored templates and hands them to a menu manager as its prefabs,
// the wiring a scene would otherwise supply. The tests then call the manager's open methods
// directly instead of pressing on items, and check both the manager's references and what stands
// in the scene.
class ContextMenuViews : public CardFixture {
 protected:
  ContextMenuViews() {
    // Registration comes before the lookups below, which fetch templates by name; the research row
    // likewise waits for the town templates.
    ItemMenuTemplateReader::RegisterAll();
    menu = engine::GameObject::Create("ItemMenu")->AddComponent<ContextMenuManager>();
    menu->contextMissonMenuPrefab = engine::Templates::Get("ContextMissonMenu");
    menu->scrollCardPrefab = engine::Templates::Get("ScrollCard");
    menu->simpleCardMission = engine::Templates::Get("MissionCard");
    menu->scrollCardUnlockBarsPrefab = engine::Templates::Get("ScrollCardUnlockBars");
    TownTemplates::RegisterAll();
    menu->unlockBarPrefab = engine::Templates::Get("Research Row");
  }

  ContextMenuManager* menu = nullptr;
};

TEST_F(ContextMenuViews, EveryAuthoredMenuTemplateIsRead) {
  int read = 0;
  // Each file's name without its extension must be the name of a registered template, so a menu
  // file that no reader registers fails here.
  for (const auto& file : std::filesystem::directory_iterator(engine::Application::contentPath() / "menus")) {
    EXPECT_NE(engine::Templates::Get(file.path().stem().string()), nullptr) << file.path();
    ++read;
  }
  // The count guards the loop: an empty folder would pass it without a single check.
  EXPECT_EQ(read, 6);
  const engine::GameObject* window = engine::Templates::Get("ContextMenu");
  ASSERT_NE(window, nullptr);
  const auto* contextMenu = window->GetComponent<ContextMenu>();
  ASSERT_NE(contextMenu, nullptr);
  EXPECT_TRUE(contextMenu->titleText && contextMenu->boxCollider2D && contextMenu->buttonTransform);
  // The button is reached through the window's own prefab reference, so this also proves that the
  // link between the two templates was made.
  ASSERT_TRUE(contextMenu->contextMenuButtonPrefab);
  const auto* button = contextMenu->contextMenuButtonPrefab->GetComponent<ContextMenuButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->goldCost && button->energyCost && button->textUseItemMaxTimes);
  EXPECT_FALSE(button->goldCost->activeSelf()) << "price tags wait until the option has a price";
}

TEST_F(ContextMenuViews, AMissionsMenuShowsItsTitleAndItsButtonOpensItsCard) {
  auto mission = std::make_shared<Missions>();
  mission->runTypeLanguageKey = "se1";
  menu->OpenMisssonContextMenu(mission, nullptr);
  ASSERT_TRUE(menu->contextMissionMenu);
  EXPECT_EQ(menu->currentState, MenuState::menuOpen);
  // The manager holds the very mission it was given, compared by pointer and not by content.
  EXPECT_EQ(menu->selectMission, mission);
  EXPECT_EQ(menu->contextMissionMenu->titleText->text(), mission->MissionTranslationName());
  EXPECT_EQ(menu->contextMissionMenu->viewButton->GetComponentInChildren<engine::TextLabel>()->text(), Text("cm1"));

  engine.RunFrames(1);  // the menu starts and connects its button
  // The click is raised on the button itself, so neither the pointer nor the layout plays a part.
  menu->contextMissionMenu->viewButton->onClick.Invoke();
  EXPECT_FALSE(menu->contextMissionMenu) << "the menu gives way to the card";
  EXPECT_EQ(menu->currentState, MenuState::viewingCard);
  // One more frame passes before the viewer is looked up in the scene and its place and card are
  // checked.
  engine.RunFrames(1);
  const ScrollCard* viewer = engine::FindObjectOfType<ScrollCard>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_FLOAT_EQ(viewer->transform().localPosition().x, -900);
  const Card* card = viewer->GetComponentInChildren<Card>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->stuck);
}

TEST_F(ContextMenuViews, AMissionLetGoClosesItsMenu) {
  auto mission = std::make_shared<Missions>();
  menu->OpenMisssonContextMenu(mission, nullptr);
  ASSERT_TRUE(menu->contextMissionMenu);
  // Only the manager's mission is dropped and no close is asked for, so the frame that follows has
  // to notice the loss by itself.
  menu->selectMission = {};
  engine.RunFrames(1);
  EXPECT_FALSE(menu->contextMissionMenu);
  // The manager's empty reference would not show a menu left behind, so the scene is searched as
  // well.
  EXPECT_EQ(engine::FindObjectOfType<ContextMissonMenu>(), nullptr);
}

TEST_F(ContextMenuViews, TheResearchViewStaysShutForAnItemNoResearchAsksFor) {
  // The catalogue exists but is given no research that wants the sword. The state must stay
  // noMenu, so a refused view does not leave the menu blocked.
  engine::GameObject::Create("Catalogue")->AddComponent<DebugItemManager>();
  Item2* item = engine::GameObject::Create("Sword")->AddComponent<Item2>();
  menu->OpenResearch(item);
  EXPECT_EQ(menu->currentState, MenuState::noMenu);
  EXPECT_EQ(engine::GameObject::FindWithTag("Content"), nullptr) << "no research viewer";
}

}  // namespace
}  // namespace cards_test
