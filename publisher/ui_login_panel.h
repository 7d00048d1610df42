#pragma once
// UILoginPanel: the title's login panel. The agreement toggle, the login button (which asks the
// start-up procedures for a login, or shows the network-error panel while the SDK is not ready),
// the channel's pages, the notice board with its unread marker (refreshed every `refreshTime`),
// customer support and the legal pages; it gives up a login that waits too long.
#include "frontend/command_button.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class UILoginPanel : public engine::Cloneable<UILoginPanel> {
 public:
  static constexpr const char* kAgreementKey = "IsTogSure";

  float timer = 0;
  /// Seconds between two refreshes of the unread-notice marker.
  float refreshTime = 10;
  engine::Ref<engine::GameObject> imgBillBoard;
  engine::Ref<engine::Toggle> TogSure;
  engine::Ref<engine::GameObject> btnQQ;
  engine::Ref<engine::GameObject> btnCommunity;
  /// Seconds the current login has been waiting.
  float netAbnomalTimer = 0;
  /// Seconds a login may wait before it is given up.
  float loginWaitLimit = 999;

  void OnBtnLoginClick();
  void OnTogSureClick();
  void OnBtnOrderClick();
  void OnBtnCommunityClick();
  void OnBtnH5Click();
  void OnBtnQQClick();
  void OnBtnSupportClick();
  /// Opens the notice board; once it has opened the marker is asked again.
  void OnBtnBillBoardClick();
  void OnBtnPrivacyClick();
  void OnBtnUserClick();
  void OnBtnRecord();
  /// The toggle as stored.
  void TogSureIsOn();
  /// Asks the SDK whether notices are unread and shows the marker exactly then.
  void RefreshBillboardEntry();
  /// The chat-group and forum buttons are for the community platform's build only.
  void CheckButtonClose();
  /// The SDK is not ready: the network-error panel, whose retry starts the SDK again.
  void ShowNetAbnormalPanel();
  /// The login waited too long: it is given up and the network-error panel offers a new one.
  void ShowLoginNetAbnormalPanel();

  /// What the panel's buttons carry out, by name.
  static const CommandButton<UILoginPanel>::Commands& Commands();

 protected:
  void Start() override;
  void Update() override;

 private:
  /// Whether the last frame saw the title's login caption; a login's wait starts when it shows.
  bool captionShown_ = false;
};
