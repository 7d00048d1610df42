// The cloud saves from the title, played with the pointer against the desktop's SDK and cloud
// stand-ins: the player logs in, opens the story menu's cloud panel, which shows the story on
// this device and an empty cloud, and uploads it; on a phone that has lost its story files the
// panel lists the cloud's copy, and fetching it puts the story back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/single_ui.h"
#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/json/json.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "publisher/vx_sdk_manager.h"
#include "saves/cloud_panel.h"
#include "saves/cloud_sure_panel.h"
#include "saves/meta_progress_save_manager.h"
#include "title_steps.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

class CloudSaves : public ::testing::Test, public TitleSteps<CloudSaves> {
  friend TitleSteps<CloudSaves>;

 protected:
  CloudSaves() { SingleUI::windows().lastTimeOpened = -1; }

  static engine::PublisherSdkDevice& Sdk() { return engine::Engine::current().Service<engine::PublisherSdkDevice>(); }

  /// What an earlier start of the game left: the account's story in slot 1, with `items` found.
  static void AStoryWithItemsFound(int items) {
    Singleton& global = *Singleton::Instance;
    MetaProgressSaveManager& meta = *MetaProgressSaveManager::main;
    global.storyMode = true;
    global.storyModeSlot = 0;
    meta.SetupMetaData(0);
    meta.itemsDiscovered.assign(size_t(items), "ROPE");
    ASSERT_TRUE(meta.SaveAll());
    global.storyMode = false;
  }
  /// The story's own files in the data folder.
  static std::vector<fs::path> StoryFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(engine::Application::persistentDataPath())) {
      if (entry.path().filename().string().starts_with("knwStoryMode")) files.push_back(entry.path());
    }
    return files;
  }

  /// The story menu's cloud button, and the panel once its first look at the cloud has ended.
  CloudPanel& OpenCloudPanel() {
    Click(Find("StoryMode"));
    engine.RunFrames(2);
    Click(Find("StoryMenu(Clone)").transform().Find("Cloud")->gameObject());
    CloudPanel* panel = engine::FindObjectOfType<CloudPanel>();
    EXPECT_NE(panel, nullptr) << "the cloud panel opened";
    Settle();
    return *panel;
  }
  /// Until the SDK's replies have come and the cloud file's download has ended.
  void Settle() {
    engine.RunFrames(3);
    ASSERT_TRUE(engine.RunUntilRealtime([] { return VXSDKManager::instance->runningCoroutineCount() == 0; }, 20));
    engine.RunFrames(2);
  }
  /// A press of the panel's button, confirmed in the question that follows.
  void PressAndConfirm(const engine::Button& button) {
    Click(button.gameObject());
    auto* sure = engine::FindObjectOfType<CloudSurePanel>();
    ASSERT_NE(sure, nullptr) << "the question before the transfer";
    Click(sure->btnSure->gameObject());
    Settle();
  }
  [[nodiscard]] static bool PopUpShown(const std::string& text) {
    for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) {
      if (label->text() == text) return true;
    }
    return false;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

TEST_F(CloudSaves, AStoryUploadedFromTheCloudPanelIsListedAndFetchedBackOnAPhoneThatLostIt) {
  engine::PlayerPrefs::SetInt(Account() + "MenuButton", 1);
  OpenTitle();
  LogIn();
  AStoryWithItemsFound(3);

  CloudPanel* panel = &OpenCloudPanel();
  EXPECT_TRUE(panel->haveLocalData->activeSelf()) << "the story on this device";
  EXPECT_TRUE(panel->noCloudData->activeSelf()) << "nothing in the cloud yet";
  const std::string found = panel->local.txtDiscoverItem->text();
  EXPECT_TRUE(found.find(": 3 / ") != std::string::npos) << found;

  PressAndConfirm(*panel->btnUpload);
  EXPECT_TRUE(PopUpShown("上传成功"));
  ASSERT_EQ(Sdk().cloudSaves().size(), 1u) << "the SDK keeps the upload";
  EXPECT_EQ(Sdk().cloudSaves().front().uid, Account());
  const std::optional<engine::OrderedJson> document = engine::JsonText::Parse(Sdk().cloudSaves().front().document);
  ASSERT_TRUE(document && document->contains("0")) << "the document holds the story's slot";
  EXPECT_TRUE(panel->haveCloudData->activeSelf());
  Click(panel->btnCancel->gameObject());
  ASSERT_TRUE(engine.RunUntil([] { return engine::FindObjectOfType<CloudPanel>() == nullptr; }, 5)) << "the panel closes";
  Click(Find("StoryMenu(Clone)").transform().Find("Back")->gameObject());

  // The phone loses the story's files.
  for (const fs::path& file : StoryFiles()) fs::remove(file);
  panel = &OpenCloudPanel();
  EXPECT_TRUE(panel->noLocalData->activeSelf());
  EXPECT_TRUE(panel->haveCloudData->activeSelf()) << "the cloud panel lists the cloud's copy";
  EXPECT_EQ(panel->cloud.txtDiscoverItem->text(), found);

  PressAndConfirm(*panel->btnDownload);
  EXPECT_TRUE(PopUpShown("下载成功"));
  EXPECT_FALSE(StoryFiles().empty()) << "the story's files are back";
  EXPECT_TRUE(panel->haveLocalData->activeSelf());
  EXPECT_EQ(panel->local.txtDiscoverItem->text(), found);
}

}  // namespace
}  // namespace scenario
