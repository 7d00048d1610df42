#pragma once
// PlayerStatTracking: the run's statistics by name ("Damage dealt", "Energy used", ...).
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"

class PlayerStatTracking : public engine::Cloneable<PlayerStatTracking> {
 public:
  static inline PlayerStatTracking* instance = nullptr;

  /// One line per save and load of the run: its mark and the local date and time.
  std::vector<std::string> gamesSavedandLoaded;
  /// Name and value, in order of first use.
  std::vector<std::pair<std::string, int>> stats;

  /// Adds to the statistic of that name (case ignored), creating it when missing.
  void AddStat(const std::string& name, int value);
  /// The statistic of that name (case ignored); 0 when missing.
  [[nodiscard]] int GetStat(const std::string& name) const;

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
