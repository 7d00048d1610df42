#pragma once
// What the save tests stand on: a headless engine with the shipped content, the global state,
// English texts, pop-ups on a canvas (so "gm18" can be counted), the meta-progress store and the
// achievements, an account id, and a failed-load list as a new program starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "backpack/item_movement.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_disk.h"
#include "saves/save_incrementer.h"
#include "tests/core/ui_templates.h"

namespace saves_test {

namespace fs = std::filesystem;

class SavesTest : public ::testing::Test {
 protected:
  SavesTest() : engine(engine::source_tree::Content()) {
    SDKRuntimeData::id = "4471";
    SaveIncrementer::blacklist.clear();
    canvas = core_test::MakeUICanvas();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    global = managers->AddComponent<Singleton>();
    language = managers->AddComponent<LangaugeManager>();
    language->ChooseLanague(0);
    managers->AddComponent<PopUpManager>()->popUpPrefab = core_test::PopUpTemplate();
    managers->AddComponent<AchievementAbstractor>();
    meta = managers->AddComponent<MetaProgressSaveManager>();
  }
  ~SavesTest() override {
    SaveDisk::Use(nullptr);
    SDKRuntimeData::id.clear();
    SaveIncrementer::blacklist.clear();
  }

  /// The pop-ups shown so far that tell a save did not reach the disk.
  [[nodiscard]] int SaveFailedPopUps() const {
    const std::string text = language->GetTextByKey("gm18");
    int shown = 0;
    for (engine::TextLabel* label : canvas->GetComponentsInChildren<engine::TextLabel>(true)) shown += label->text() == text;
    return shown;
  }

  /// The bare names of the data folder's files but the engine log, sorted.
  [[nodiscard]] std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const fs::path& path : engine::Directory::GetFiles(data)) {
      if (path.filename() != "Player.log") names.push_back(path.filename().string());
    }
    return names;
  }
  [[nodiscard]] bool Has(const std::string& name) const { return engine::File::Exists(data / name); }
  /// An item object named `name`, lying in the backpack grid or not.
  static Item2* MakeBagItem(const std::string& name, Item2::ItemTypes types, bool inGrid = true) {
    auto* object = engine::GameObject::Create(name);
    auto* movement = object->AddComponent<ItemMovement>();
    movement->inGrid = inGrid;
    auto* item = object->AddComponent<Item2>();
    item->itemType = std::move(types);
    item->itemMovement = movement;
    movement->myItem = item;
    return item;
  }
  void Touch(const std::string& name, const std::string& text = "x") const {
    ASSERT_TRUE(engine::File::WriteAllText(data / name, text));
  }

  engine::HeadlessEngine engine;
  fs::path data = engine::Application::persistentDataPath();
  engine::GameObject* canvas;
  Singleton* global;
  LangaugeManager* language;
  MetaProgressSaveManager* meta;
};

}  // namespace saves_test
