/*
 * Resolves mission names while the action is read, and an unknown name throws there, not in the
 * conversation. Start unlocks the missions not yet held and keeps a reference to each
 * announcement; StillRuns asks those references whether to go on waiting.
 */
#include "town_people/actions/add_mission.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "heroes/authored_fields.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"

namespace {

std::shared_ptr<Missions> MissionNamed(const engine::OrderedJson& name) {
  auto found = RunTypeAssets::Get().FindMission(name.get<std::string>());
  if (!found) throw std::invalid_argument("no mission named " + name.dump());
  return found;
}

/// Unlocks the mission and opens its announcement; none when it was unlocked already.
engine::GameObject* Unlock(const std::shared_ptr<Missions>& mission) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta || meta->HasMission(*mission)) return nullptr;
  meta->AddMission(*mission);
  // The mission is already unlocked at this point. Without a town manager there is just no window,
  // hence nothing to wait for.
  return Overworld_Manager::main ? Overworld_Manager::main->OpenNewMissionWindow(mission) : nullptr;
}

}  // namespace

std::unique_ptr<AddMission> AddMission::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<AddMission>();
  authored::Fields fields(json);
  fields.With("mission", [&](const engine::OrderedJson& name) { action->mission = MissionNamed(name); });
  fields.With("missions", [&](const engine::OrderedJson& names) {
    authored::Fields::Each(names, [&](const engine::OrderedJson& name, size_t) { action->missions.push_back(MissionNamed(name)); });
  });
  fields.Read("skip", action->skip);
  fields.Done();
  return action;
}

void AddMission::Start(engine::DialogueController&) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  if (mission) {
    if (meta->HasMission(*mission)) return;
    window = Unlock(mission);
  }
  for (const auto& entry : missions) {
    // Held missions are passed over one by one: of three listed with one held, two are unlocked.
    if (meta->HasMission(*entry)) continue;
    windows.emplace_back(Unlock(entry));
  }
}

bool AddMission::StillRuns(engine::DialogueController&) {
  if (skip) return false;
  // The single window and the list count alike, so one open announcement is enough to wait.
  return window || std::any_of(windows.begin(), windows.end(), [](const auto& open) { return static_cast<bool>(open); });
}
