// PlayerStatTracking: counting the play statistics.
#include "frontend/player_stat_tracking.h"

#include <algorithm>
#include <cctype>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

namespace {
// Keeps named play counters in one list, searched from the front with case ignored. AddStat and
// SetStat change the entry they find or append a new one, so the list stays in order of first use.
// Awake keeps the first tracker across scene changes and destroys later ones.
bool SameName(const std::string& a, const std::string& b) {
  // Passing both ends makes names of different length unequal; unsigned char is needed because
  // tolower is undefined for negative values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

/// The stat of that name in the list, or none; for the list and for a read-only one.
template <class Stats>
auto* FindIn(Stats& stats, const std::string& name) {
  const auto found = std::ranges::find_if(stats, [&](const auto& stat) { return SameName(stat.name, name); });
  // The pointer leads into the list itself and holds only until the next append.
  return found == stats.end() ? nullptr : &*found;
}
}  // namespace

void PlayerStatTracking::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void PlayerStatTracking::AddStat(const std::string& name, int amount) {
  // "Damage dealt" 5 followed by "damage DEALT" 3 leaves one entry, "Damage dealt" with 8: the
  // first spelling stays.
  if (Stat* stat = FindIn(stats, name)) {
    stat->value += amount;
  } else {
    stats.push_back({name, amount});
  }
}

void PlayerStatTracking::SetStat(const std::string& name, int value) {
  if (Stat* stat = FindIn(stats, name)) {
    stat->value = value;
  } else {
    stats.push_back({name, value});
  }
}

int PlayerStatTracking::GetStat(const std::string& name) const {
  // Reading a missing name does not create it.
  const Stat* stat = FindIn(stats, name);
  return stat ? stat->value : 0;
}
