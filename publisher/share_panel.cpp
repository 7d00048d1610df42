// SharePanel: the picture, its file among the phone's pictures, and the share.
#include "publisher/share_panel.h"

#include <charconv>
#include <chrono>
#include <filesystem>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/device/native_bridge.h"
#include "platform/render/sprite.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "publisher/gf_log.h"
#include "publisher/login_manager.h"
#include "publisher/publisher_channels.h"
#include "publisher/vx_sdk_manager.h"

void SharePanel::Start() {
  // Either button may be missing from the template; its listener is then skipped.
  if (BtnClose) BtnClose->onClick.AddListener([this] { engine::Destroy(&gameObject()); });
  if (BtnShare) BtnShare->onClick.AddListener([this] { ShareEvent(); });
}

void SharePanel::SetImage(engine::TexturePtr picture, std::span<const std::uint8_t> bytes) {
  // Picture and bytes are replaced together or not at all, so what is shown matches what would be
  // saved.
  if (picture && !bytes.empty()) {
    if (RImgCameraSprite) RImgCameraSprite->sprite = engine::Sprite::Create(picture);
    rawImgBytes.assign(bytes.begin(), bytes.end());
  } else {
    GFLog::Error("图片不存在");
  }
  // ShareEvent skips writing when the file exists, so each picture needs a fresh name. Pressing
  // share again for the same picture reuses the file already written.
  screenshotName = TimeName();
}

std::string SharePanel::TimeName() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const double seconds = std::chrono::duration<double>(since).count();
  char digits[32];
  // Fixed format rules out an exponent, and to_chars writes the shortest digits that restore the
  // value, with a point in every locale. For example, 1700000000.25 gives
  // "KnapShare1700000000.25.png". Present-day times fit easily in 32 characters, and since no
  // terminator is written, the string is built from the end pointer.
  const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), seconds, std::chars_format::fixed);
  return "KnapShare" + std::string(digits, end) + ".png";
}

void SharePanel::ShareEvent() {
  if (!engine::NativeBridge::HasPermission(kStoragePermission)) {
    engine::NativeBridge::RequestPermission(kStoragePermission);  // the player presses share again once allowed
    return;
  }
  // Without a picture there is nothing to save or share; SetImage has said so.
  if (rawImgBytes.empty()) return;
  const std::filesystem::path folder = engine::NativeBridge::PublicPicturesPath() / "Knapshot";
  const std::filesystem::path file = folder / screenshotName;
  if (!engine::File::Exists(file)) {
    // The folder has to exist before the file is written. If either step fails, the method stops
    // here and nothing reaches the SDK.
    if (!engine::Directory::CreateDirectory(folder) || !engine::File::WriteAllBytes(file, rawImgBytes)) {
      GFLog::Error("分享图片保存失败: " + file.string());
      return;
    }
    // Needed just for a new file: it tells the phone's media index about the picture.
    engine::NativeBridge::RefreshMediaStore(file);
  }
  const std::optional<std::string>& channel = LoginManager::Instance().platInfo.vxpid;
  // An unset channel compares unequal to the community id, so before a login has filled it, or on
  // another channel, the picture is saved but not shared.
  if (channel != publisher_channels::kCommunity || !VXSDKManager::instance) return;
  VXSDKManager::instance->Share([] { engine::Debug::Log("分享成功"); }, [] { engine::Debug::LogWarning("分享失败"); },
                                screenshotName);
}
