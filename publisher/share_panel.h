#pragma once
// SharePanel: the share window. It shows the picture it was given and keeps its PNG bytes; its
// share button saves the picture among the phone's pictures (asking for the storage permission
// first) and, on the community platform, hands it to the SDK to share; its close button removes
// the window.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class SharePanel : public engine::Cloneable<SharePanel> {
 public:
  static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

  engine::Ref<engine::Image> RImgCameraSprite;
  engine::Ref<engine::Button> BtnClose;
  engine::Ref<engine::Button> BtnShare;
  std::vector<std::uint8_t> rawImgBytes;
  /// The picture's file name in the pictures' "Knapshot" folder.
  std::string screenshotName;

  /// Shows the picture and keeps its bytes; names the file the share will write.
  void SetImage(engine::TexturePtr picture, std::span<const std::uint8_t> bytes);
  void ShareEvent();
  /// "KnapShare<seconds since 1970, with their fraction>.png".
  [[nodiscard]] static std::string TimeName();

 protected:
  void Start() override;
};
