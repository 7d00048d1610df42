/*
 * Read fills up to four filters, and Holds tests them one after another against the save's last
 * run, failing at the first that does not match. A filter left at its default is skipped.
 */
#include "town_people/conditions/check_for_last_run_result.h"

#include <algorithm>

#include "dungeon/dungeon_enum_names.h"
#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_save_manager.h"

template <>
struct EnumNames<MetaProgressRecords::LastRun::Result> {
  static constexpr std::array<std::string_view, 4> names{"none", "success", "died", "quit"};
};

std::unique_ptr<CheckForLastRunResult> CheckForLastRunResult::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForLastRunResult>();
  authored::Fields fields(json);
  fields.Read("characterName", condition->characterName);
  fields.Read("result", condition->result);
  fields.With("mission", [&](const engine::OrderedJson& name) {
    // The mission is looked up while reading, so an unknown name is reported here; a null mission
    // would otherwise count as no filter and match every run.
    condition->mission = RunTypeAssets::Get().FindMission(name.get<std::string>());
    if (!condition->mission) throw std::invalid_argument("no mission named " + name.dump());
  });
  fields.Read("runEvent", condition->runEvent);
  fields.Done();
  return condition;
}

bool CheckForLastRunResult::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Without a save there is no run to compare, so even a condition with nothing set fails.
  if (!meta) return false;
  const LastRun& last = meta->lastRun;
  if (characterName != Character::CharacterName::Any && last.character != characterName) return false;
  // Because `none` means no filter, a condition cannot ask for a run whose result is `none`.
  if (result != LastRun::Result::none && last.result != result) return false;
  if (runEvent != LastRun::RunEvents::none && std::find(last.events.begin(), last.events.end(), runEvent) == last.events.end()) {
    return false;
  }
  // Both names go through GetDisplayName so that they are compared in the same form.
  return !mission || Item2::GetDisplayName(mission->Stringify()) == Item2::GetDisplayName(last.missionName);
}
