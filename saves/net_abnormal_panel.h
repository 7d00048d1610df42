#pragma once
// NetAbnormalPanel: tells the player a network call failed and offers to retry or cancel.
#include <functional>

#include "platform/core/component.h"

class NetAbnormalPanel : public engine::Cloneable<NetAbnormalPanel> {
 public:
  /// Keeps both actions and shows the panel.
  void ShowPanel(std::function<void()> retryAction, std::function<void()> cancelAction);
  /// The panel's two buttons: each runs its action, when there is one, and hides the panel.
  void Retry() { Choose(retryAction_); }
  void Cancel() { Choose(cancelAction_); }

 private:
  void Choose(const std::function<void()>& action);
  std::function<void()> retryAction_;
  std::function<void()> cancelAction_;
};
