/*
 * Read resolves the mission's name and the kind of question, and Holds searches the matching list
 * of names in the save.
 */
#include "town_people/conditions/check_for_missions.h"

#include <algorithm>

#include "heroes/authored_fields.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_save_manager.h"

std::unique_ptr<CheckForMissions> CheckForMissions::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForMissions>();
  authored::Fields fields(json);
  fields.With("mission", [&](const engine::OrderedJson& name) {
    condition->mission = RunTypeAssets::Get().FindMission(name.get<std::string>());
    // A misspelt mission is reported while reading; kept as null, it would make the condition fail
    // without a word.
    if (!condition->mission) throw std::invalid_argument("no mission named " + name.dump());
  });
  fields.With("type", [&](const engine::OrderedJson& value) {
    // The type may be written as its name or its number. Anything else is refused, 0 included, so
    // the type stays unset just when the field is left out.
    if (value == "unlocked" || value == 1) condition->type = Type::unlocked;
    else if (value == "completed" || value == 2) condition->type = Type::completed;
    else throw std::invalid_argument("unknown value " + value.dump());
  });
  fields.Read("isTrue", condition->isTrue);
  fields.Done();
  return condition;
}

bool CheckForMissions::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // A missing save or mission fails whatever `isTrue` says, so it does not count as "not
  // unlocked".
  if (!meta || !mission) return false;
  const std::string& name = mission->Stringify();
  const auto in = [&](const std::vector<std::string>& list) { return std::find(list.begin(), list.end(), name) != list.end(); };
  switch (type) {
    case Type::unlocked: return in(meta->missionsUnlocked) == isTrue;
    case Type::completed: return in(meta->missionsComplete) == isTrue;
  }
  // Reached when the type is still 0, which matches neither case above.
  return false;
}
