// The developer's item spawn menu in the scene "Game": Ctrl+S opens it (mod debugging in
// development mode only), its search field and modpack selector filter the list through typed
// input and clicks, only the entries in the visible band are real buttons, a click on one
// creates the item, and closing it twice closes it once.
#include <memory>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "heroes/debug_item_manager.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/modded_item.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "run/item_spawn_menu.h"
#include "run/item_spawn_menu_button.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

using engine::KeyCode;

class ItemSpawnMenuScene : public BattleScene {
 protected:
  ~ItemSpawnMenuScene() override { ItemSpawnMenu::main = nullptr; }

  void OpenRun(bool developmentMode = true) {
    Open({Character::CharacterName::Dadod, {"Rat"}});
    LangaugeManager::main->SetLanguage("English");
    Singleton::Instance->modDebugging = true;
    Singleton::Instance->developmentMode = developmentMode;
  }

  void CtrlS() {
    input.PressKey(KeyCode::LeftControl);
    input.PressKey(KeyCode::S);
    engine.RunFrames(1);
    input.ReleaseKey(KeyCode::S);
    input.ReleaseKey(KeyCode::LeftControl);
    engine.RunFrames(1);
  }

  static ItemSpawnMenu& Menu() { return *ItemSpawnMenu::main; }

  /// The list's entries, top to bottom.
  static std::vector<ItemSpawnMenuButton*> Entries() {
    std::vector<ItemSpawnMenuButton*> entries;
    engine::Transform& list = *Menu().itemButtonsParent;
    for (int i = 0; i < list.childCount(); ++i) {
      // An entry replaced this frame is already out of the list.
      engine::GameObject& object = list.GetChild(i)->gameObject();
      auto* entry = object.GetComponent<ItemSpawnMenuButton>();
      if (entry && object.activeSelf()) entries.push_back(entry);
    }
    return entries;
  }
  static size_t RealButtons() {
    const auto entries = Entries();
    return size_t(std::count_if(entries.begin(), entries.end(), [](const ItemSpawnMenuButton* e) { return !e->placeholder; }));
  }
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const ItemSpawnMenuButton* entry : Entries()) names.push_back(Item2::GetDisplayName(entry->item->gameObject().name));
    return names;
  }

  void Click(const engine::GameObject& control) {
    input.PressPointer(ScreenCentreOf(control));
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  /// Opens the selector and chooses its option.
  void Choose(int option) {
    engine::Dropdown& selector = *Menu().modpackSelector;
    Click(selector.gameObject());
    ASSERT_TRUE(selector.IsExpanded());
    Click(*selector.items().at(size_t(option)));
    engine.RunFrames(1);
  }
  void Search(std::u32string_view text) {
    Click(Menu().inputField->gameObject());
    input.TypeText(text);
    engine.RunFrames(2);
  }

  /// Two loaded modpacks of one item each, and one not loaded.
  void LoadMods() {
    mods = engine::GameObject::Create("Mods");
    auto* loader = mods->AddComponent<ModLoader>();
    ModLoader::main = loader;
    auto* items = mods->AddComponent<ModItemLoader>();
    for (const char* pack : {"blades", "moons", "unloaded"}) {
      auto info = std::make_shared<ModLoader::ModpackInfo>();
      info->displayName = info->internalName = pack;
      info->loaded = std::string(pack) != "unloaded";
      loader->modpacks.push_back(info);
      engine::GameObject* item = engine::Templates::Create(std::string(pack) == "blades" ? "Glass Sword" : "Moon Lance");
      item->AddComponent<Item2>();
      item->AddComponent<ModdedItem>()->fromModpack = info;
      items->modItems.emplace_back(item->GetComponent<Item2>());
    }
  }

  engine::GameObject* mods = nullptr;
};

TEST_F(ItemSpawnMenuScene, OnlyModDebuggingInDevelopmentModeOpensIt) {
  OpenRun(false);
  CtrlS();
  EXPECT_EQ(ItemSpawnMenu::main, nullptr) << "a player's build opens no spawn menu";
  Singleton::Instance->developmentMode = true;
  Singleton::Instance->modDebugging = false;
  CtrlS();
  EXPECT_EQ(ItemSpawnMenu::main, nullptr);
  Singleton::Instance->modDebugging = true;
  CtrlS();
  ASSERT_NE(ItemSpawnMenu::main, nullptr);
  engine::Transform& canvas = engine::GameObject::FindWithTag("PrimaryCanvas")->transform();
  EXPECT_EQ(Menu().transform().parent(), &canvas);
  EXPECT_EQ(Menu().transform().GetSiblingIndex(), canvas.childCount() - 1);
  EXPECT_EQ(Menu().transform().localPosition(), (engine::Vector3{0, -450, 0}));
}

TEST_F(ItemSpawnMenuScene, AnEmptySearchBuildsQuicklyThenWholeAndTheBandMakesTheButtons) {
  OpenRun();
  engine::LogCapture log;
  CtrlS();
  ASSERT_NE(ItemSpawnMenu::main, nullptr);
  const size_t catalogue = DebugItemManager::main->item2s.size();
  EXPECT_TRUE(log.Contains("Base: " + std::to_string(catalogue) + " Mod: 0"));
  // The quick build: 21 entries, the first 20 real buttons (the band sorts them from the next
  // frame on).
  Menu().TextInput(true);
  EXPECT_EQ(Entries().size(), 21u);
  EXPECT_EQ(RealButtons(), 20u);

  // The full build 0.2 s later: one entry a catalogue item, sorted by the names shown.
  engine.RunSeconds(0.3f);
  ASSERT_EQ(Entries().size(), catalogue);
  const auto names = Listed();
  std::vector<std::string> shown;
  for (const std::string& name : names) shown.push_back(LangaugeManager::main->GetTextByKey(name));
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

  // Inside the band of world y from −7 to 2 an entry is a button, outside a placeholder; the
  // wheel scrolls entries across it.
  const auto inBandIsReal = [] {
    for (const ItemSpawnMenuButton* entry : Entries()) {
      const float y = entry->transform().position().y;
      if ((y > entry->lowerBound && y < entry->upperBound) == entry->placeholder) return false;
    }
    return true;
  };
  EXPECT_TRUE(inBandIsReal());
  const ItemSpawnMenuButton* first = Entries().front();
  ASSERT_FALSE(first->placeholder);
  const std::string firstItem = names.front();
  input.MovePointer(ScreenCentreOf(Menu().itemButtonsParent->parent()->gameObject()));
  for (int notch = 0; notch < 20; ++notch) {
    input.TurnWheel(-1);
    engine.RunFrames(1);
  }
  engine.RunFrames(2);
  EXPECT_TRUE(inBandIsReal());
  EXPECT_TRUE(Entries().front()->placeholder) << "the first entry scrolled above the band";
  EXPECT_EQ(Listed().front(), firstItem) << "an entry keeps its item and its place as it changes form";
}

TEST_F(ItemSpawnMenuScene, TheSearchAndTheSelectorChooseTheItemsListed) {
  OpenRun();
  LoadMods();
  CtrlS();
  engine.RunSeconds(0.3f);
  const size_t catalogue = DebugItemManager::main->item2s.size();
  EXPECT_EQ(Menu().modpackSelector->options.size(), 4u) << "All, Base Game and the two loaded modpacks";
  EXPECT_EQ(Entries().size(), catalogue + 2);

  engine::LogCapture log;
  Search(U"  MOON ");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"MOON CHARM", "MOON LANCE"}));
  EXPECT_TRUE(log.Contains("Base: 1 Mod: 1"));
  Choose(ItemSpawnMenu::kBaseGameOption);
  EXPECT_EQ(Listed(), std::vector<std::string>{"MOON CHARM"});
  Choose(ItemSpawnMenu::kFirstModpackOption + 1);
  EXPECT_EQ(Listed(), std::vector<std::string>{"MOON LANCE"});
  Choose(ItemSpawnMenu::kFirstModpackOption);
  EXPECT_TRUE(Listed().empty()) << "the blades pack holds no moon";
  Choose(ItemSpawnMenu::kAllOption);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"MOON CHARM", "MOON LANCE"}));

  // A modpack unloaded leaves the selector; a choice past its end moves to the last option.
  Choose(ItemSpawnMenu::kFirstModpackOption + 1);
  ModLoader::main->modpacks[1]->loaded = false;
  engine.RunFrames(1);
  EXPECT_EQ(Menu().modpackSelector->options.size(), 3u);
  EXPECT_EQ(Menu().modpackSelector->value(), 2);
  ModLoader::main = nullptr;
  engine::Destroy(mods);
}

TEST_F(ItemSpawnMenuScene, AClickSpawnsTheItemAndClosingTwiceClosesOnce) {
  OpenRun();
  CtrlS();
  engine.RunSeconds(0.3f);
  Search(U"weathervane");
  ASSERT_EQ(Listed(), std::vector<std::string>{"WEATHERVANE BLADE"});
  ASSERT_FALSE(Entries().front()->placeholder);
  const auto blades = [] {
    return std::count_if(ItemMovement::allItems.begin(), ItemMovement::allItems.end(), [](const ItemMovement* item) {
      return Item2::GetDisplayName(item->gameObject().name) == "WEATHERVANE BLADE";
    });
  };
  Click(Entries().front()->gameObject());
  engine.RunSeconds(0.5f);
  EXPECT_EQ(blades(), 1);
  // Outside development mode the same click creates nothing.
  Singleton::Instance->developmentMode = false;
  Click(Entries().front()->gameObject());
  EXPECT_EQ(blades(), 1);
  Singleton::Instance->developmentMode = true;

  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  run->viewingEvent = true;
  const engine::Ref<ItemSpawnMenu> menu(&Menu());
  menu->EndEvent();
  menu->EndEvent();
  EXPECT_EQ(ItemSpawnMenu::main, nullptr);
  EXPECT_EQ(heard.Effects("menuBlip"), 1);
  EXPECT_FALSE(run->viewingEvent);
  EXPECT_TRUE(engine.RunUntil([&] { return !menu; }, 2)) << "the window goes once its closing has played";
}

}  // namespace
}  // namespace scenario
