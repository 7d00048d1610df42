/*
 * Connects two buttons to a pair of replaceable actions and hides the panel after either choice.
 */
#include "saves/net_abnormal_panel.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

// The listeners fetch the stored action at the click, so registering once serves every later
// ShowPanel.
void NetAbnormalPanel::Awake() {
  if (retryButton) retryButton->onClick.AddListener([this] { Retry(); });
  if (cancelButton) cancelButton->onClick.AddListener([this] { Cancel(); });
}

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
