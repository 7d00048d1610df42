// Serialisers of the run's own components: the statistics with their save and load lines, and
// the run-type manager with the run's properties.
#include "frontend/player_stat_tracking.h"
#include "run/run_type_assets.h"
#include "run/run_type_manager.h"
#include "saves/serializers/run_type_records.h"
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
          for (const Stat& stat : stats) tracking.stats.push_back({stat.name, stat.value});
        });
  }
};

/// An authored run type, referred to by its asset name.
template <class F>
void RunTypeReference(std::string_view name, std::shared_ptr<RunType>& runType, F& fields) {
  fields.Property(
      name, [&] { return runType ? runType->name : std::string(); },
      [&](const std::string& stored) { runType = stored.empty() ? nullptr : RunTypeAssets::Get().FindRunType(stored); });
}

struct RunTypeManagerFields {
  template <class F>
  static void Fields(RunTypeManager& manager, F& fields) {
    RunTypeReference("runType", manager.runType, fields);
    RunTypeReference("standardRunType", manager.standardRunType, fields);
    fields("runProperties", manager.runProperties);
  }
};

}  // namespace

void RegisterRunSerializers() {
  engine::SaveComponents::RegisterWith<PlayerStatTracking, PlayerStatTrackingFields>("PlayerStatTracking");
  engine::SaveComponents::RegisterWith<RunTypeManager, RunTypeManagerFields>("RunTypeManager");
}

}  // namespace serializers
