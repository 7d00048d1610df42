/*
 * Reads one achievement ID, checks it against the known list and hands it on when the conversation
 * reaches the action. Read throws on an ID that is not listed, so Start passes it along without a
 * check of its own.
 */
#include "town_people/actions/get_achievement.h"

#include <algorithm>
#include <stdexcept>

#include "heroes/authored_fields.h"
#include "saves/achievement_abstractor.h"

std::unique_ptr<GetAchievement> GetAchievement::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<GetAchievement>();
  authored::Fields fields(json);
  fields.Read("achievementID", action->achievementID);
  fields.Done();
  // A misspelt id would be raised and mapped to nothing: refuse it with the graph.
  if (std::find(AchievementAbstractor::Achievements.begin(), AchievementAbstractor::Achievements.end(), action->achievementID) ==
      AchievementAbstractor::Achievements.end()) {
    throw std::invalid_argument("no achievement named \"" + action->achievementID + "\"");
  }
  return action;
}

void GetAchievement::Start(engine::DialogueController&) { AchievementAbstractor::Instance().ConsiderAchievement(achievementID); }
