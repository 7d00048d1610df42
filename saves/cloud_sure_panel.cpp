// CloudSurePanel: the two questions and the two answers.
#include "saves/cloud_sure_panel.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"

namespace {
void PlayBlip() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
}
}  // namespace

void CloudSurePanel::Awake() {
  if (btnSure) btnSure->onClick.AddListener([this] { OnBtnSureClick(); });
  if (btnCancel) btnCancel->onClick.AddListener([this] { OnBtnCancelClick(); });
}

void CloudSurePanel::UpdtePanel(bool isUpload, std::function<void()> eventAction) {
  // The action is only kept here; it runs if the player confirms.
  sureAction = std::move(eventAction);
  if (isUpload) {
    if (txtTitle) txtTitle->SetText("是否上传云存档？");
    if (txtContent) txtContent->SetText("原先的云存档记录会被覆盖\n快速游戏的对局记录不会被上传");
    return;
  }
  if (txtTitle) {
    txtTitle->SetText("是否覆盖已有存档");
    // The download question has no second text, so the title moves and the content label is hidden
    // below.
    txtTitle->transform().SetLocalPosition({0, 60, 0});
  }
  if (txtContent) txtContent->gameObject().SetActive(false);
}

void CloudSurePanel::OnBtnSureClick() {
  PlayBlip();
  // The action is moved into a local because the panel holding it is destroyed before it runs. An
  // empty action just closes the panel.
  std::function<void()> action = std::move(sureAction);
  engine::Destroy(&gameObject());
  if (action) action();
}

void CloudSurePanel::OnBtnCancelClick() {
  // Cancelling drops the stored action without running it.
  PlayBlip();
  engine::Destroy(&gameObject());
}
