// The share prompt after the last boss on the community platform, in the scene "Game" with the
// publisher services against the SDK stand-in, played through the mouse: the hammer's blow that
// fells the last enemy of floor 9 opens the share window with a picture of the screen; its share
// button saves the picture among the pictures (asking for the storage permission first) and
// shares it through the SDK; its close button closes it; the prompt comes once, and not on
// other floors.
#include <filesystem>

#include "battle_scene.h"
#include "platform/device/native_bridge.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/storage/files.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "practice_items.h"
#include "publisher/publisher_install.h"
#include "publisher/share_panel.h"
#include "publisher/vx_param.h"
#include "tests/publisher/sdk_services_fixture.h"

namespace scenario {
namespace {

class SharePrompt : public BattleScene {
 protected:
  SharePrompt() {
    publisher::InstallServices();
    engine.RunFrames(3);
  }

  /// A battle against one rat on `floor`, won by the hammer's first blow.
  void FellTheLastEnemyOnFloor(int floor) {
    PracticeItem("Practice Hammer", Item2::Effect::Type::Damage, 30, Item2::Effect::Target::enemy, {150, 150, 160, 255});
    Open({Character::CharacterName::Dadod, {"Rat"}}, {"Practice Hammer"});
    run->floor = floor;
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    Use(*Item("Practice Hammer"));
    ASSERT_TRUE(engine.RunUntil([&] { return Won(); }, 10));
    engine.RunSeconds(0.5f);
  }
  [[nodiscard]] std::vector<engine::SdkDeviceCall> Shares() const { return services.device().Calls("Zorvhub_share"); }
  [[nodiscard]] static std::filesystem::path Picture(const SharePanel& panel) {
    return engine::NativeBridge::PublicPicturesPath() / "Knapshot" / panel.screenshotName;
  }

  publisher_test::SdkServices services;
};

TEST_F(SharePrompt, TheLastBossesFallOffersTheScreenWhoseShareButtonSavesAndSharesIt) {
  FellTheLastEnemyOnFloor(9);
  SharePanel* panel = engine::FindObjectOfType<SharePanel>();
  ASSERT_NE(panel, nullptr) << "the share window opened";
  EXPECT_EQ(panel->transform().parent(), &engine::GameObject::FindWithTag("UI Canvas")->transform());
  ASSERT_TRUE(panel->RImgCameraSprite->sprite) << "it shows the picture";
  EXPECT_EQ(panel->RImgCameraSprite->sprite->texture()->width(), 1280);
  EXPECT_FALSE(panel->rawImgBytes.empty());
  EXPECT_TRUE(panel->screenshotName.starts_with("KnapShare") && panel->screenshotName.ends_with(".png"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOpenShare"), 1) << "shown once";

  ClickButton(panel->BtnShare->gameObject());
  engine.RunFrames(3);
  const std::optional<std::vector<std::uint8_t>> saved = engine::File::ReadAllBytes(Picture(*panel));
  ASSERT_TRUE(saved) << "the picture is among the pictures";
  EXPECT_EQ(*saved, panel->rawImgBytes);
  EXPECT_EQ(engine::NativeBridge::State().mediaStoreRefreshes, (std::vector<std::filesystem::path>{Picture(*panel)}));
  ASSERT_EQ(Shares().size(), 1u);
  VXParam param(Shares().front().param);
  EXPECT_EQ(param.get("imageList"), Picture(*panel).string());
  EXPECT_EQ(param.get("content"), "探索地牢，建设家园，分享游戏时刻！");

  ClickButton(panel->BtnClose->gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(engine::FindObjectOfType<SharePanel>(), nullptr) << "the close button closes it";
}

TEST_F(SharePrompt, TheFirstPressAsksForTheStoragePermissionAndTheNextShares) {
  engine::NativeBridge::State().permissions[SharePanel::kStoragePermission] = engine::PermissionState::AskFirst;
  FellTheLastEnemyOnFloor(9);
  SharePanel* panel = engine::FindObjectOfType<SharePanel>();
  ASSERT_NE(panel, nullptr);
  ClickButton(panel->BtnShare->gameObject());
  engine.RunFrames(3);
  EXPECT_EQ(engine::NativeBridge::State().permissionRequests, (std::vector<std::string>{SharePanel::kStoragePermission}));
  EXPECT_FALSE(engine::File::Exists(Picture(*panel))) << "nothing is written before the permission";
  EXPECT_TRUE(Shares().empty());

  ClickButton(panel->BtnShare->gameObject());
  engine.RunFrames(3);
  EXPECT_TRUE(engine::File::Exists(Picture(*panel)));
  EXPECT_EQ(Shares().size(), 1u);
}

TEST_F(SharePrompt, NoPromptOnAnotherFloor) {
  FellTheLastEnemyOnFloor(8);
  EXPECT_EQ(engine::FindObjectOfType<SharePanel>(), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOpenShare"), 0);
}

TEST_F(SharePrompt, NoSecondPromptOnceShown) {
  engine::PlayerPrefs::SetInt("IsOpenShare", 1);
  FellTheLastEnemyOnFloor(9);
  EXPECT_EQ(engine::FindObjectOfType<SharePanel>(), nullptr);
}

}  // namespace
}  // namespace scenario
