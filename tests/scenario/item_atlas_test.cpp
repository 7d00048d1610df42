// The encyclopedia in a run, played through the mouse and keys: the top bar's button opens it on
// the item types, sorted as the language sorts; a type lists what the player has found with a
// found/total counter (what is undiscovered counts in the total only), an item with another
// form is listed under its other form's type and shows a card per form; a search typed into the
// field is erased when the word filter knows a word of it and lists the matching items when not;
// the enemy tab leaves the heroes and stand-ins out and shows an enemy's card; the back button
// returns to the entries and the close button ends the window.
#include "battle_scene.h"
#include "cards/card.h"
#include "core/langauge_manager.h"
#include "frontend/item_atlas.h"
#include "heroes/debug_item_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/culture.h"
#include "platform/text/text.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/item_atlas_button.h"
#include "publisher/base64_util.h"
#include "publisher/dirty_word_component.h"
#include "publisher/game_entry.h"
#include "publisher/procedure_dirty_word_prepare.h"
#include "publisher/publisher_install.h"
#include "run/item_switcher.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

using ItemType = Item2::ItemType;

/// The word the filter's list holds in this scenario.
constexpr const char* kBlockedWord = "zzblock";

class ItemAtlasScene : public BattleScene {
 protected:
  void SetUp() override {
    // The shell's word filter, its list cached today, as a start after the day's download finds it.
    publisher::InstallShell();
    DirtyWordComponent::WriteDirtyWordToLocalFile(Base64Util::EncodeBase64(std::string(kBlockedWord) + "|qqnever"));
    engine::PlayerPrefs::SetString(ProcedureDirtyWordPrepare::DirtyWordDownloadLatestDay, ProcedureDirtyWordPrepare::NowDay());
    Open({Character::CharacterName::Dadod, {}});
    engine::GameObject::Create("DirtyWordPrepare")->AddComponent<ProcedureDirtyWordPrepare>();
    engine.RunFrames(2);
    ASSERT_TRUE(GameEntry::DirtWord() && GameEntry::DirtWord()->HasDirtyWord(kBlockedWord));
    LangaugeManager::main->ChooseLanague(0);
  }

  static ItemAtlas* Atlas() { return engine::FindObjectOfType<ItemAtlas>(); }

  static std::vector<ItemAtlasButton*> Under(engine::Transform& holder) {
    std::vector<ItemAtlasButton*> found;
    for (engine::Transform* child : holder.children()) {
      if (auto* entry = child->gameObject().GetComponent<ItemAtlasButton>()) found.push_back(entry);
    }
    return found;
  }
  static std::vector<std::string> Keys(engine::Transform& holder) {
    std::vector<std::string> keys;
    for (const ItemAtlasButton* entry : Under(holder)) keys.push_back(entry->key);
    return keys;
  }
  static std::string Shown(const ItemAtlasButton& entry) { return entry.GetComponentInChildren<engine::TextLabel>()->text(); }

  /// Turns the wheel over the entry's list until the entry lies inside it, then clicks it.
  void ClickInList(const ItemAtlasButton& entry) {
    const engine::Ref<ItemAtlasButton> held(const_cast<ItemAtlasButton*>(&entry));
    auto* viewport = entry.transform().parent()->parent()->gameObject().GetComponent<engine::RectTransform>();
    const auto inside = [&] {
      const auto box = viewport->GetWorldCorners();
      const auto at = held->GetComponent<engine::RectTransform>()->GetWorldCorners();
      return at[0].y >= box[0].y && at[1].y <= box[1].y;
    };
    for (int turn = 0; turn < 80 && !inside(); ++turn) {
      input.MovePointer(ScreenCentreOf(viewport->gameObject()));
      input.TurnWheel(-1);
      engine.RunFrames(1);
    }
    ASSERT_TRUE(inside()) << Shown(entry) << " scrolled into view";
    ClickButton(entry.gameObject());
  }
  ItemAtlasButton& Selector(const std::string& key) {
    for (ItemAtlasButton* entry : Under(*Atlas()->selectorButtonParent)) {
      if (entry->key == key) return *entry;
    }
    throw std::runtime_error("no list entry " + key);
  }
  ItemAtlasButton* Entry(const std::string& key) {
    for (ItemAtlasButton* entry : Under(*Atlas()->itemButtonParent)) {
      if (entry->key == key) return entry;
    }
    return nullptr;
  }
  void Type(const std::string& text) {
    ClickButton(Atlas()->inputField->gameObject());
    std::u32string typed(text.begin(), text.end());
    input.TypeText(typed);
    engine.RunFrames(2);
  }
  static int Cards(const ItemAtlas& atlas) {
    return int(atlas.cardButtonParent->gameObject().GetComponentsInChildren<Card>(true).size());
  }
  static bool EntriesShown(const ItemAtlas& atlas) { return atlas.itemButtonParent->parent()->parent()->gameObject().activeSelf(); }
  static bool CardsShown(const ItemAtlas& atlas) { return atlas.cardButtonParent->parent()->parent()->gameObject().activeSelf(); }

  /// The catalogue's items the atlas lists under a type: its own types or another form's.
  static std::vector<std::string> ListedUnder(ItemType type) {
    std::vector<std::string> names;
    for (const auto& prefab : DebugItemManager::main->items) {
      const Item2* item = prefab->GetComponent<Item2>();
      if (!item || !item->isInAtlas) continue;
      bool listed = std::ranges::find(item->itemType, type) != item->itemType.end();
      if (const auto* switcher = prefab->GetComponent<ItemSwitcher>()) {
        for (const Item2* form : switcher->GetItem2s()) listed = listed || std::ranges::find(form->itemType, type) != form->itemType.end();
      }
      if (listed) names.push_back(Item2::GetDisplayName(prefab->name));
    }
    return names;
  }
};

TEST_F(ItemAtlasScene, OpensFromTheTopBarListsWhatWasFoundSearchesThroughTheFilterAndCloses) {
  MetaProgressSaveManager& meta = *MetaProgressSaveManager::main;
  meta.itemsDiscovered = {Item2::GetDisplayName("Smith's Hammer")};
  const std::vector<std::string> gear = ListedUnder(ItemType::Gear);
  ASSERT_GT(gear.size(), 1u);
  ASSERT_TRUE(std::ranges::find(gear, "SMITH'S HAMMER") != gear.end()) << "its tempered form is gear";

  ClickButton(*engine::GameObject::Find("UI Canvas/TopButtons/AtlasButton"));
  ItemAtlas* atlas = Atlas();
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(run->isItemAtlasOpen);
  EXPECT_EQ(atlas->transform().parent(), &engine::GameObject::FindWithTag("SecondaryCanvas")->transform());
  EXPECT_EQ(atlas->itemCountNumber->text(), "") << "no type chosen yet";
  std::vector<std::string> shown;
  for (const ItemAtlasButton* entry : Under(*atlas->selectorButtonParent)) shown.push_back(Shown(*entry));
  EXPECT_TRUE(std::ranges::is_sorted(shown, engine::Text::CultureLess{}));
  const std::vector<std::string> types = Keys(*atlas->selectorButtonParent);
  for (const char* leftOut : {"Gold", "Mana", "Dart", "Sunshine", "Any"}) EXPECT_TRUE(std::ranges::find(types, leftOut) == types.end()) << leftOut;
  EXPECT_FALSE(atlas->loreButton->activeSelf()) << "lore and research are story mode's";

  // The gear: one found among several.
  ClickInList(Selector("Gear"));
  EXPECT_EQ(atlas->itemCountNumber->text(), "1/" + std::to_string(gear.size()));
  EXPECT_EQ(Keys(*atlas->itemButtonParent), std::vector<std::string>{"SMITH'S HAMMER"});
  ClickInList(*Entry("SMITH'S HAMMER"));
  engine.RunFrames(2);
  EXPECT_TRUE(CardsShown(*atlas));
  EXPECT_FALSE(EntriesShown(*atlas));
  EXPECT_EQ(Cards(*atlas), 3) << "a card per form, and the card of the one hero it is for";
  bool heroCard = false;
  for (const engine::TextLabel* line : atlas->cardButtonParent->gameObject().GetComponentsInChildren<engine::TextLabel>(true)) {
    heroCard = heroCard || engine::Text::ContainsIgnoreCase(line->text(), LangaugeManager::main->GetTextByKey("dadod"));
  }
  EXPECT_TRUE(heroCard);
  for (Card* card : atlas->cardButtonParent->gameObject().GetComponentsInChildren<Card>(true)) EXPECT_TRUE(card->stuck);
  ASSERT_TRUE(atlas->backButton->activeSelf());
  ClickButton(*atlas->backButton);
  EXPECT_TRUE(EntriesShown(*atlas));
  EXPECT_FALSE(CardsShown(*atlas));
  EXPECT_FALSE(atlas->backButton->activeSelf());

  // A search the filter knows a word of is erased and searches nothing: the gear stays listed.
  Type(std::string("the ") + kBlockedWord);
  EXPECT_EQ(atlas->inputField->text(), "");
  EXPECT_EQ(Keys(*atlas->itemButtonParent), std::vector<std::string>{"SMITH'S HAMMER"});
  EXPECT_EQ(atlas->itemCountNumber->text(), "1/" + std::to_string(gear.size()));
  const std::string name = engine::Text::ToLower(LangaugeManager::main->GetTextByKey("SMITH'S HAMMER"));
  Type(name.substr(0, 5));
  EXPECT_EQ(atlas->inputField->text(), name.substr(0, 5));
  EXPECT_EQ(Keys(*atlas->itemButtonParent), std::vector<std::string>{"SMITH'S HAMMER"});

  // The enemies: the heroes and the stand-ins are never listed.
  meta.enemysDiscovered = {Item2::GetDisplayName("Rat")};
  ClickButton(atlas->transform().Find("Box/Enemies")->gameObject());
  int listable = 0;
  for (const auto& enemy : DebugItemManager::main->enemies) {
    const std::string enemyName = Item2::GetDisplayName(enemy->name);
    bool leftOut = false;
    for (const char* never : {"Zuvizuvu", "Vaduzur", "Zodo", "Patita", "Disorder"}) leftOut = leftOut || enemyName == Item2::GetDisplayName(never);
    if (!leftOut) ++listable;
  }
  EXPECT_EQ(atlas->itemCountNumber->text(), "1/" + std::to_string(listable));
  ASSERT_EQ(Keys(*atlas->itemButtonParent), std::vector<std::string>{"RAT"});
  ClickInList(*Entry("RAT"));
  EXPECT_EQ(Cards(*atlas), 1) << "the enemy's card";
  ClickButton(*atlas->backButton);
  EXPECT_TRUE(EntriesShown(*atlas));

  ClickButton(atlas->transform().Find("Box/Close")->gameObject());
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(Atlas());
  EXPECT_FALSE(run->isItemAtlasOpen);
  EXPECT_FALSE(run->viewingEvent);
}

}  // namespace
}  // namespace scenario
