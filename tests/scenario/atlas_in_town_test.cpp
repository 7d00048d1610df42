// The encyclopedia in the town, played through the pointer: the town loads with the research the
// encyclopedia's template lists (no "itemAtlas is null"); the pause menu opens the encyclopedia
// with its story tabs, whose research tab lists the discovered library and shows its research
// rows, and whose lore tab shows an unlocked lore entry's card.
#include "cards/card.h"
#include "core/langauge_manager.h"
#include "frontend/item_atlas.h"
#include "overworld_fixture.h"
#include "platform/core/log.h"
#include "platform/ui/text_label.h"
#include "presentation/item_atlas_button.h"
#include "town/research_unlock_bar.h"

namespace scenario {
namespace {

// Atlas() searches the scene anew on each call, and the other two helpers use its result
// unchecked, so they may be called only while the encyclopedia is open.
class AtlasInTown : public OverworldFixture {
 protected:
  static ItemAtlas* Atlas() { return engine::FindObjectOfType<ItemAtlas>(); }
  // Goes through the direct children of the selector list, skips those without an ItemAtlasButton
  // and returns the first whose key matches exactly. Null means no such entry, so callers assert
  // before pressing it.
  static ItemAtlasButton* Selector(const std::string& key) {
    for (engine::Transform* child : Atlas()->selectorButtonParent->children()) {
      auto* entry = child->gameObject().GetComponent<ItemAtlasButton>();
      if (entry && entry->key == key) return entry;
    }
    return nullptr;
  }
  // The name is that of a child of Box: "Lore" presses "Box/Lore". It must exist, as the lookup is
  // dereferenced at once.
  void Tab(const char* name) {
    PressButton(Atlas()->transform().Find(std::string("Box/") + name)->gameObject());
    engine.RunFrames(2);
  }
};

TEST_F(AtlasInTown, TheTownCountsTheResearchOfTheEncyclopediasBuildingsAsItLoads) {
  // Set up ahead of the load, since the message it watches for would be logged during it.
  engine::LogCapture log;
  engine::SceneManager::LoadScene(app::kOverworldScene);
  engine.RunFrames(2);
  EXPECT_FALSE(log.Contains("itemAtlas is null"));
  ASSERT_TRUE(MetaProgressSaveManager::main->itemAtlas);
  EXPECT_GT(MetaProgressSaveManager::main->GetAllResearches(), 0) << "the library's researches";
}

TEST_F(AtlasInTown, ThePauseMenuOpensTheEncyclopediaWithItsResearchAndLore) {
  // The discovered building is written in capitals here, while its selector below has the key
  // "Library"; the lore entry is "lore1" in both places.
  meta->researchBuildingsDiscovered = {"LIBRARY"};
  meta->loresUnlocked = {"lore1"};
  PressButton(*Named("UI Canvas/PauseTopButtons/PauseButton"));
  engine.RunSeconds(0.3f);
  engine::GameObject* pause = Named("UI Canvas/PauseMenu(Clone)/Box/Atlas");
  // If the menu is not under the expected name, any direct child of the canvas holding Box/Atlas
  // will do. With no match the pointer stays null and the assertion ends the test.
  if (!pause) {
    for (engine::Transform* child : Named("UI Canvas")->transform().children()) {
      if (engine::Transform* atlas = child->Find("Box/Atlas")) pause = &atlas->gameObject();
    }
  }
  ASSERT_TRUE(pause);
  PressButton(*pause);
  engine.RunSeconds(0.3f);
  ItemAtlas* atlas = Atlas();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->transform().parent(), &Named("UI Canvas")->transform());
  EXPECT_TRUE(atlas->researchButton->activeSelf());
  EXPECT_TRUE(atlas->loreButton->activeSelf());

  Tab("Research");
  ItemAtlasButton* library = Selector("Library");
  ASSERT_TRUE(library);
  EXPECT_EQ(library->GetComponentInChildren<engine::TextLabel>()->text(), LangaugeManager::main->GetTextByKey("Library"));
  PressButton(library->gameObject());
  EXPECT_FALSE(atlas->cardButtonParent->gameObject().GetComponentsInChildren<ResearchUnlockBar>(true).empty());
  EXPECT_TRUE(atlas->backButton->activeSelf());

  Tab("Lore");
  ItemAtlasButton* lore = Selector("lore1");
  ASSERT_TRUE(lore);
  PressButton(lore->gameObject());
  const std::vector<Card*> cards = atlas->cardButtonParent->gameObject().GetComponentsInChildren<Card>(true);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards.front()->displayName->text(), LangaugeManager::main->GetTextByKey("lore1"));

  PressButton(atlas->transform().Find("Box/Close")->gameObject());
  // Looked up anew afterwards, because `atlas` may dangle once the window has closed.
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(Atlas());
}

}  // namespace
}  // namespace scenario
