#include "saves/net_abnormal_panel.h"

#include "platform/core/game_object.h"

void NetAbnormalPanel::ShowPanel(std::function<void()> retryAction, std::function<void()> cancelAction) {
  retryAction_ = std::move(retryAction);
  cancelAction_ = std::move(cancelAction);
  gameObject().SetActive(true);
}

void NetAbnormalPanel::Choose(const std::function<void()>& action) {
  std::function<void()> chosen = action;  // the action may replace the panel's actions
  if (chosen) chosen();
  gameObject().SetActive(false);
}
