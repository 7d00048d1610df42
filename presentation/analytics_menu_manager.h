#pragma once
// AnalyticsMenuManager: the actions of the analytics consent screen's two buttons. The player's
// choice goes to the global state, then the screen moves on to the scene "Early Access". Nothing
// reads the choice: the run's analytics send nothing either way.
#include "platform/core/component.h"

class AnalyticsMenuManager : public engine::Cloneable<AnalyticsMenuManager> {
 public:
  static constexpr const char* kNextScene = "Early Access";

  void EnableAnalytics() { Choose(true); }
  void DontEnableAnalytics() { Choose(false); }

 private:
  static void Choose(bool active);
};
