#pragma once
// PlayerStatTracking: the play statistics by name ("Damage dealt", "Energy used", ...) and the
// log of the run's saves and loads. One tracker lives from the first scene that holds it to the
// end of the program; the run save keeps it and loading a run restores it.
#include <string>
#include <vector>

#include "platform/core/component.h"

class PlayerStatTracking : public engine::Cloneable<PlayerStatTracking> {
 public:
  struct Stat {
    std::string name;
    int value = 0;
  };

  static inline PlayerStatTracking* main = nullptr;

  /// One line per save and load of the run: its mark and the local date and time.
  std::vector<std::string> gamesSavedandLoaded;
  /// In order of first use.
  std::vector<Stat> stats;

  /// Adds to the statistic of that name (case ignored), creating it when missing.
  void AddStat(const std::string& name, int amount);
  /// Sets the statistic of that name (case ignored), creating it when missing.
  void SetStat(const std::string& name, int value);
  /// The statistic of that name (case ignored); 0 when missing.
  [[nodiscard]] int GetStat(const std::string& name) const;

 protected:
  void Awake() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
