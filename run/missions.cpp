// Missions: the title, the levels, the run's properties and whether a floor leads on.
#include "run/missions.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "dungeon/dungeon_level.h"
#include "frontend/tutorial_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Type = RunType::RunProperty::Type;

/// A won mission played again once the player has played at least two runs.
bool ReplayedAfterWinning(const Missions& mission) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Without a meta-progress store nothing counts as won, so no lock applies.
  if (mission.canBeRepeated || !meta) return false;
  const auto& complete = meta->missionsComplete;
  if (std::find(complete.begin(), complete.end(), mission.name) == complete.end()) return false;
  const auto* runs = meta->GetMetaProgressMarker(MetaProgressSaveManager::Marker::runsPlayed);
  // A marker that was never recorded counts as too few runs.
  return runs && runs->number >= 2;
}

}  // namespace

std::string Missions::MissionTranslationName() const {
  std::string title = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(runTypeLanguageKey) : runTypeLanguageKey;
  // A key whose text is "Trial" with number 2 gives "Trial 2".
  if (runTypeNumber != 0) title += " " + std::to_string(runTypeNumber);
  return title;
}

std::shared_ptr<DungeonLevel> Missions::GetNextDungeonLevel(int zoneNumber) const {
  // The bounds are tested while the number is still signed, since -1 cast to size_t would become a
  // huge index. With three levels, 0 to 2 are valid and 3 gives null.
  if (zoneNumber < 0 || zoneNumber >= static_cast<int>(dungeonLevels.size())) return nullptr;
  return dungeonLevels[static_cast<size_t>(zoneNumber)];
}

std::vector<RunType::RunProperty> Missions::GetAllRunProperties() const {
  // Works on a copy, so the additions below never reach the mission's authored list.
  std::vector<RunType::RunProperty> properties = runProperties;
  for (const ConditionalRunProperty& conditional : conditionalRunProperties) {
    // Conditions are counted separately, not combined: if two of three hold, the property is added
    // twice; if none holds, it is not added.
    for (const auto& condition : conditional.conditions) {
      if (MetaProgressSaveManager::ConditionMet(condition)) properties.push_back(conditional.runProperty);
    }
  }
  if (ReplayedAfterWinning(*this)) properties.emplace_back(Type::storyModeProgressDisabled);
  return properties;
}

bool Missions::IsNextLevel() {
  const GameManager* run = GameManager::main;
  const int floor = run ? run->floor : 0;
  const int zoneNumber = run ? run->zoneNumber : 0;
  // Tested before the boss check, so a final run continues from floor 9 even where a zone-end
  // property would stop it.
  if (floor == 9 && RunTypeManager::CheckForRunProperty(Type::finalRun)) return true;
  if (floor == 0 && TutorialManager::main && TutorialManager::main->playType == TutorialManager::PlayType::ve8Tutorial) {
    return false;
  }
  // Only a boss floor can end the run from here on; a missing run or level also counts as leading
  // on.
  if (!run || !run->dungeonLevel || run->dungeonLevel->currentFloor != DungeonLevel::Floor::boss) return true;
  // Zones count from 0 but the property names from 1: on the boss floor of zone 1,
  // runEndsAfterZone2 ends the run, while runEndsAfterZone1 alone does not.
  const bool endsHere = (zoneNumber == 0 && RunTypeManager::CheckForRunProperty(Type::runEndsAfterZone1)) ||
                        (zoneNumber == 1 && RunTypeManager::CheckForRunProperty(Type::runEndsAfterZone2)) ||
                        (zoneNumber == 2 && RunTypeManager::CheckForRunProperty(Type::runEndsAfterZone3));
  return !endsHere;
}
