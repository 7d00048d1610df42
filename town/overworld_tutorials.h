#pragma once
// OverworldTutorials: the town's tutorial hints. So far the hints that building and the build
// bar ask for; the hints' windows come with the town's tutorials.
#include "platform/core/component.h"

class OverworldTutorials : public engine::Cloneable<OverworldTutorials> {
 public:
  /// Which hints were asked for, in order: what the town's hint windows show.
  int tellReza2Shown = 0;
  int buildStoreShown = 0;
  int tipsOpened = 0;

  void ShowTellReza2Tutorial(bool show) { tellReza2Shown += show ? 1 : 0; }
  void ShowBuildStoreTutorial(bool show) { buildStoreShown += show ? 1 : 0; }
  void OpenTip() { ++tipsOpened; }
};
