// PlayerStatTracking: counting the run's statistics.
#include "frontend/player_stat_tracking.h"

#include <algorithm>
#include <cctype>

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}
}  // namespace

void PlayerStatTracking::AddStat(const std::string& name, int value) {
  for (auto& [statName, total] : stats) {
    if (SameName(statName, name)) {
      total += value;
      return;
    }
  }
  stats.emplace_back(name, value);
}

int PlayerStatTracking::GetStat(const std::string& name) const {
  for (const auto& [statName, total] : stats) {
    if (SameName(statName, name)) return total;
  }
  return 0;
}
