#pragma once
// PlayerStatsDisplay: the run-statistics panel: the last save and the run's counters in two
// columns. It closes itself once ("Out") and goes when its animator's object is switched off.
#include <string>
#include <vector>

#include "frontend/player_stat_tracking.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
class TextLabel;
}  // namespace engine

class PlayerStatsDisplay : public engine::Cloneable<PlayerStatsDisplay> {
 public:
  engine::Ref<engine::TextLabel> gameSave;
  engine::Ref<engine::TextLabel> gameStats;
  engine::Ref<engine::TextLabel> gameStatsRight;
  bool finished = false;
  engine::Ref<engine::Animator> eventBoxAnimator;

  /// Fills the panel from the save and load log and the counters.
  void Setup(const std::vector<std::string>& savesAndLoads, const std::vector<PlayerStatTracking::Stat>& stats);
  /// Closes the panel, once.
  void EndEvent();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};
