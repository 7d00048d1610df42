#pragma once
// NetAbnormalPanel: tells the player a network call failed and offers to retry or cancel.
#include <functional>

#include "platform/core/component.h"

namespace engine {
class Button;
}

class NetAbnormalPanel : public engine::Cloneable<NetAbnormalPanel> {
 public:
  /// The panel's two buttons, wired to Retry and Cancel when the panel wakes.
  engine::Ref<engine::Button> retryButton;
  engine::Ref<engine::Button> cancelButton;

  /// Keeps both actions and shows the panel.
  void ShowPanel(std::function<void()> retryAction, std::function<void()> cancelAction);
  /// The panel's two buttons: each runs its action, when there is one, and hides the panel.
  void Retry() { Choose(retryAction_); }
  void Cancel() { Choose(cancelAction_); }

 protected:
  void Awake() override;

 private:
  void Choose(const std::function<void()>& action);
  std::function<void()> retryAction_;
  std::function<void()> cancelAction_;
};
