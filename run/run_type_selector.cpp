// RunTypeSelector: finding a mission by name, by title and number, or by its properties.
#include <algorithm>

#include "run/missions.h"
#include "run/run_type_selector.h"

namespace {

template <class Matches>
std::shared_ptr<Missions> FirstMission(const std::vector<std::shared_ptr<Missions>>& missions, Matches matches) {
  const auto found = std::find_if(missions.begin(), missions.end(),
                                  [&](const std::shared_ptr<Missions>& mission) { return mission && matches(*mission); });
  return found == missions.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<Missions> RunTypeSelector::GetMissionFromName(std::string_view name) const {
  return FirstMission(allMissions, [&](const Missions& mission) { return mission.name == name; });
}

std::shared_ptr<Missions> RunTypeSelector::GetMissionFromLanguageKeyAndNum(std::string_view name, int num) const {
  return FirstMission(allMissions, [&](const Missions& mission) {
    return mission.runTypeLanguageKey == name && mission.runTypeNumber == num;
  });
}

std::shared_ptr<Missions> RunTypeSelector::GetMissionFromListOfProperties(
    const std::vector<std::shared_ptr<RunType::RunProperty>>& properties) const {
  // Compared by value: records read back from a save have lists of their own, and a run's
  // records are their own copies too. The run may have added templates to a record (items it
  // keeps), so the mission's templates need only open the record's list, in order.
  const auto holds = [&](const RunType::RunProperty& own) {
    return std::any_of(properties.begin(), properties.end(), [&](const auto& record) {
      return record && record->type == own.type && record->value == own.value &&
             record->assignedPrefabs.size() >= own.assignedPrefabs.size() &&
             std::equal(own.assignedPrefabs.begin(), own.assignedPrefabs.end(), record->assignedPrefabs.begin());
    });
  };
  return FirstMission(allMissions, [&](const Missions& mission) {
    return std::all_of(mission.runProperties.begin(), mission.runProperties.end(), holds);
  });
}
