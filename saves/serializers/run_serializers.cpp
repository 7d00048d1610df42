// Serialisers of the run's own components: the statistics and their save and load lines.
#include "frontend/player_stat_tracking.h"
#include "saves/serializers/serializer_groups.h"

namespace serializers {
namespace {

/// A statistic by name and value.
struct Stat {
  std::string name;
  int value = 0;
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("name", name);
    fields("value", value);
  }
};

struct PlayerStatTrackingFields {
  template <class F>
  static void Fields(PlayerStatTracking& tracking, F& fields) {
    fields("gamesSavedandLoaded", tracking.gamesSavedandLoaded);
    fields.Property(
        "stats",
        [&] {
          std::vector<Stat> stats;
          for (const auto& [name, value] : tracking.stats) stats.push_back({name, value});
          return stats;
        },
        [&](const std::vector<Stat>& stats) {
          tracking.stats.clear();
          for (const Stat& stat : stats) tracking.stats.emplace_back(stat.name, stat.value);
        });
  }
};

}  // namespace

void RegisterRunSerializers() {
  engine::SaveComponents::RegisterWith<PlayerStatTracking, PlayerStatTrackingFields>("PlayerStatTracking");
}

}  // namespace serializers
