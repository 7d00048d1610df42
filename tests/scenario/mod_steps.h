#pragma once
// The player's steps with mods in a run, shared by the mod scenarios: fixture packs
// (tests/mods/fixture_packs/) in the data folder's "Mods/", the game's start (the boot scene
// installs the mod managers) straight into a run with the developer's tools on, the debug
// menu's keys, clicks on the canvas, the mod screen's rows and the spawn menu.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/first_scene.h"
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "mods/mod_loader.h"
#include "mods/modpack_info_display.h"
#include "platform/core/application.h"
#include "platform/core/object_registry.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text_label.h"
#include "run/item_spawn_menu.h"
#include "run/item_spawn_menu_button.h"

namespace scenario {

class ModRun : public BattleScene {
 protected:
  explicit ModRun(std::initializer_list<const char*> packs) {
    namespace fs = std::filesystem;
    const fs::path mods = engine::Application::persistentDataPath() / "Mods";
    fs::create_directories(mods);
    for (const char* pack : packs) {
      fs::copy(fs::path(SATCHEL_TESTS_DIR) / "mods" / "fixture_packs" / pack, mods / pack, fs::copy_options::recursive);
    }
  }
  ~ModRun() override {
    ItemSpawnMenu::main = nullptr;
    if (ModLoader::main) engine::DestroyImmediate(&ModLoader::main->gameObject());
  }

  /// The game's start, then a run with the developer's tools on.
  void StartGameAndRun() {
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    app::RegisterFirstScene(app::kGameScene);  // the developer's start, straight into a run
    engine::SceneManager::LoadScene(app::kFirstScene);
    // The splash hands over to the run's scene; the run the player plays starts after it.
    ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == app::kGameScene; }, 30));
    Open({Character::CharacterName::Dadod, {"Rat"}});
    LangaugeManager::main->SetLanguage("English");
    Singleton::Instance->modDebugging = true;
    Singleton::Instance->developmentMode = true;
  }
  void Ctrl(engine::KeyCode key) {
    input.PressKey(engine::KeyCode::LeftControl);
    input.PressKey(key);
    engine.RunFrames(1);
    input.ReleaseKey(key);
    input.ReleaseKey(engine::KeyCode::LeftControl);
    engine.RunFrames(2);
  }
  void Click(const engine::GameObject& control) {
    input.PressPointer(ScreenCentreOf(control));
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  /// The mod screen's row of the pack shown under that name.
  static ModpackInfoDisplay* Row(const std::string& shownName) {
    for (ModpackInfoDisplay* row : engine::FindObjectsOfType<ModpackInfoDisplay>()) {
      if (row->modNameUI->text() == shownName) return row;
    }
    return nullptr;
  }

  /// Ctrl+S opens the spawn menu; the player types a search, clicks the one entry found and
  /// closes the menu with Ctrl+S again.
  void SpawnThroughTheMenu(const std::u32string& search) {
    Ctrl(engine::KeyCode::S);
    ASSERT_TRUE(ItemSpawnMenu::main);
    engine.RunSeconds(0.3f);
    Click(ItemSpawnMenu::main->inputField->gameObject());
    input.TypeText(search);
    engine.RunFrames(2);
    const ItemSpawnMenuButton* entry = nullptr;
    for (const ItemSpawnMenuButton* button :
         ItemSpawnMenu::main->itemButtonsParent->gameObject().GetComponentsInChildren<ItemSpawnMenuButton>()) {
      if (button->gameObject().activeSelf() && !button->placeholder) entry = button;
    }
    ASSERT_TRUE(entry);
    Click(entry->gameObject());
    engine.RunSeconds(0.5f);
    Ctrl(engine::KeyCode::S);
    engine.RunSeconds(1);
  }
};

}  // namespace scenario
