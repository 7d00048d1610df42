#pragma once
// CloudSurePanel: the cloud panel's confirmation before an upload or a download.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

class CloudSurePanel : public engine::Cloneable<CloudSurePanel> {
 public:
  engine::Ref<engine::TextLabel> txtTitle;
  engine::Ref<engine::TextLabel> txtContent;
  engine::Ref<engine::Button> btnSure;
  engine::Ref<engine::Button> btnCancel;
  /// What confirming does.
  std::function<void()> sureAction;

  /// Shows the upload's or the download's question; confirming runs `eventAction`.
  void UpdtePanel(bool isUpload, std::function<void()> eventAction);
  void OnBtnSureClick();
  void OnBtnCancelClick();

 protected:
  void Awake() override;
};
