// A mod item that brings no card texts, in a run: the player enables its pack on the mod screen,
// spawns the item through the developer's spawn menu, taps it and reads the sentences the game
// wrote for it where the pack left them out.
#include "app/first_scene.h"
#include "battle_scene.h"
#include "cards/card.h"
#include "cards/card_effect_property.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/mod_selection.h"
#include "mods/modpack_info_display.h"
#include "platform/core/application.h"
#include "platform/core/object_registry.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "run/item_spawn_menu.h"
#include "run/item_spawn_menu_button.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using engine::KeyCode;

class ModCardText : public BattleScene {
 protected:
  ModCardText() {
    const fs::path mods = engine::Application::persistentDataPath() / "Mods";
    fs::create_directories(mods);
    fs::copy(fs::path(SATCHEL_TESTS_DIR) / "mods" / "fixture_packs" / "wordless", mods / "wordless", fs::copy_options::recursive);
  }
  ~ModCardText() override {
    ItemSpawnMenu::main = nullptr;
    if (ModLoader::main) engine::DestroyImmediate(&ModLoader::main->gameObject());
  }

  void StartGameAndRun() {
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    app::RegisterFirstScene(app::kGameScene);  // the developer's start, straight into a run
    engine::SceneManager::LoadScene(app::kFirstScene);
    engine.RunFrames(2);
    Open({Character::CharacterName::Dadod, {"Rat"}});
    LangaugeManager::main->SetLanguage("English");
    Singleton::Instance->modDebugging = true;
    Singleton::Instance->developmentMode = true;
  }
  void Ctrl(KeyCode key) {
    input.PressKey(KeyCode::LeftControl);
    input.PressKey(key);
    engine.RunFrames(1);
    input.ReleaseKey(key);
    input.ReleaseKey(KeyCode::LeftControl);
    engine.RunFrames(2);
  }
  void Click(const engine::GameObject& control) {
    input.PressPointer(ScreenCentreOf(control));
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  /// The lines of the card a tap on the item shows, headings and texts in row order.
  std::vector<std::string> CardLines(ItemMovement& item) {
    Tap(At(item));
    std::vector<std::string> lines;
    if (!item.previewCard) {
      ADD_FAILURE() << "no card for " << item.gameObject().name;
      return lines;
    }
    const Card* card = item.previewCard->GetComponentInChildren<Card>();
    for (engine::Transform* row : card->cardPropertiesParent->children()) {
      for (const engine::TextLabel* label : row->gameObject().GetComponentsInChildren<engine::TextLabel>()) {
        if (!label->text().empty()) lines.push_back(label->text());
      }
    }
    return lines;
  }
};

TEST_F(ModCardText, AnItemWithoutTextsShowsTheSentencesTheGameWroteForIt) {
  StartGameAndRun();
  Ctrl(KeyCode::M);
  ModpackInfoDisplay* row = nullptr;
  for (ModpackInfoDisplay* shown : engine::FindObjectsOfType<ModpackInfoDisplay>()) {
    if (shown->modNameUI->text() == "Wordless Pack") row = shown;
  }
  ASSERT_TRUE(row);
  Click(row->modEnabledUI->gameObject());
  ASSERT_TRUE(row->modpack->loaded);
  Click(engine::FindObjectOfType<ModSelection>()->closeButton->gameObject());
  engine.RunSeconds(0.5f);

  Ctrl(KeyCode::S);
  ASSERT_TRUE(ItemSpawnMenu::main);
  engine.RunSeconds(0.3f);
  Click(ItemSpawnMenu::main->inputField->gameObject());
  input.TypeText(U"quiet");
  engine.RunFrames(2);
  const ItemSpawnMenuButton* entry = nullptr;
  for (const ItemSpawnMenuButton* button : ItemSpawnMenu::main->itemButtonsParent->gameObject().GetComponentsInChildren<ItemSpawnMenuButton>()) {
    if (button->gameObject().activeSelf() && !button->placeholder) entry = button;
  }
  ASSERT_TRUE(entry);
  Click(entry->gameObject());
  engine.RunSeconds(0.5f);
  ItemSpawnMenu::main->EndEvent();
  engine.RunSeconds(1);

  // A mod item's object is named after its pack and its name.
  ItemMovement* charm = Item("wordless Quiet Charm");
  ASSERT_TRUE(charm);
  const std::vector<std::string> lines = CardLines(*charm);
  // The card shows keyword icons, which lowers its lines.
  const auto shows = [&](const std::string& words) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return engine::Text::ContainsIgnoreCase(line, words); });
  };
  EXPECT_TRUE(shows("Armor items and Weapons in this row get")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(shows("this combat")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(shows("Creates Gem item")) << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace scenario
