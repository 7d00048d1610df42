// The save menus in the battle scene, pressed with the pointer: the quick-run list shows the
// runs newest first, a run is deleted after its yes/no window, and the cloud-save panel opens
// from the list.
#include <chrono>

#include "battle_scene.h"
#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "platform/core/application.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_store.h"
#include "platform/ui/button.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/cloud_panel.h"
#include "saves/save_menu_manager.h"
#include "saves/save_slot.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

class SaveMenus : public BattleScene {
 protected:
  SaveMenus() { SDKRuntimeData::id = "4471"; }
  ~SaveMenus() override { SDKRuntimeData::id.clear(); }

  static void WriteRun(int number, int daysAgo) {
    const std::string name = "knwRun4471_" + std::to_string(number) + ".sav";
    const engine::SaveSettings file(name);
    engine::SaveStore::Save("saveCharName", std::string("dadod"), file);
    engine::SaveStore::Save("saveRunName", std::string("storySave1"), file);
    engine::SaveStore::Save("floor", number, file);
    fs::last_write_time(engine::Application::persistentDataPath() / name,
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
  }
  static std::vector<int> Listed(const SaveMenuManager& menu) {
    std::vector<int> numbers;
    for (int i = 0; i < menu.saveSlotsParent->childCount(); ++i) {
      if (auto* slot = menu.saveSlotsParent->GetChild(i)->gameObject().GetComponent<SaveSlot>())
        numbers.push_back(slot->saveNumber);
    }
    return numbers;
  }
};

TEST_F(SaveMenus, ARunIsDeletedFromTheListAfterItsQuestionAndTheCloudPanelOpens) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  WriteRun(0, 2);
  WriteRun(1, 0);
  WriteRun(2, 1);
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  ASSERT_TRUE(canvas);
  auto* menu = engine::Instantiate(*engine::Templates::Get("SaveMenu"), &canvas->transform())->GetComponent<SaveMenuManager>();
  engine.RunFrames(2);
  ASSERT_EQ(Listed(*menu), (std::vector<int>{1, 2, 0}));

  SaveSlot& newest = *menu->saveSlotsParent->GetChild(1)->gameObject().GetComponent<SaveSlot>();
  ClickButton(newest.deleteButton->gameObject());
  auto* question = engine::FindObjectOfType<Confirm>();
  ASSERT_TRUE(question);
  ClickButton(question->yesButton->gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(Listed(*menu), (std::vector<int>{2, 0}));
  EXPECT_FALSE(engine::SaveStore::FileExists(engine::SaveSettings("knwRun4471_1.sav")));

  ClickButton(menu->cloudButton->gameObject());
  engine.RunFrames(2);
  CloudPanel* cloud = engine::FindObjectOfType<CloudPanel>();
  ASSERT_TRUE(cloud);
  EXPECT_TRUE(cloud->noLocalData->activeSelf());  // no story slot and no quick-play file yet
  EXPECT_TRUE(cloud->noCloudData->activeSelf());  // the scene opened alone has no SDK manager to reach the cloud
}

}  // namespace
}  // namespace scenario
