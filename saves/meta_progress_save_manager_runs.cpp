// MetaProgressSaveManager: the record of the last story run, missions, and the run types won
// outside story mode.
#include <algorithm>

#include "combat/player.h"
#include "core/singleton.h"
#include "items/item2.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"

namespace {
using Marker = MetaProgressSaveManager::Marker;
using CharacterName = Character::CharacterName;
using Zone = DungeonLevel::Zone;

// Keeps the list free of duplicates and in the order of first insertion; the value type needs
// operator==.
template <class List, class Value>
void AppendOnce(List& list, const Value& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

void RaiseHardModeAchievement() {
  AchievementAbstractor::Instance().ConsiderAchievement("BeatAHardMode");
}

// The marker names do not all follow the character names, as with Zodo and winsWithVuzi, so each
// pair is written out. Any has no marker of its own.
Marker WinsMarker(CharacterName hero) {
  switch (hero) {
    case CharacterName::Dadod: return Marker::winsWithDadod;
    case CharacterName::Vaduzur: return Marker::winsWithVaduzur;
    case CharacterName::Zodo: return Marker::winsWithVuzi;
    case CharacterName::VE8: return Marker::winsWithVE8;
    case CharacterName::Zuvizuvu: return Marker::winsWithZuvizuvu;
    case CharacterName::Any: break;
  }
  return Marker::none;
}
}  // namespace

// The markers use other names than some zones: dungeon gives beatCrypt and ice gives
// beatFrozenHeart. Chaos, like any value outside the cases, gives none.
MetaProgressSaveManager::Marker MetaProgressSaveManager::ZoneMarker(Zone zone) {
  switch (zone) {
    case Zone::dungeon: return Marker::beatCrypt;
    case Zone::deepCave: return Marker::beatDeepCave;
    case Zone::magmaCore: return Marker::beatMagmaCore;
    case Zone::EnchantedSwamp: return Marker::beatEnchantedSwamp;
    case Zone::theBramble: return Marker::beatBramble;
    case Zone::ice: return Marker::beatFrozenHeart;
    case Zone::Chaos: break;
  }
  return Marker::none;
}

// An event that happens several times is kept once, so the list tells which events occurred, not
// how often.
void MetaProgressSaveManager::AddRunEvent(LastRun::RunEvents event) {
  if (event != LastRun::RunEvents::none) AppendOnce(lastRun.events, event);
}

// Outside story mode, or without a mission, the earlier record stays untouched. The events are not
// reset here; they were gathered by AddRunEvent.
void MetaProgressSaveManager::SaveLastRun(LastRun::Result result) {
  const Singleton* global = Singleton::Instance;
  if (!global || !global->storyMode || !global->mission) return;
  lastRun.missionName = Item2::GetDisplayName(global->mission->name);
  lastRun.character = global->character;
  lastRun.result = result;
  // A won run lists all items; any other result lists only those in the grid.
  const Item2::Items items = result == LastRun::Result::success ? Item2::GetAllItems() : Item2::GetAllItemsInGrid();
  // The list is replaced, not extended. Hazards are left out, and two items of the same name
  // appear twice.
  lastRun.itemsDiscovered.clear();
  for (const Item2* item : Item2::RemoveItemsOfTypes({Item2::ItemType::Hazard}, items))
    lastRun.itemsDiscovered.push_back(Item2::GetDisplayName(item->gameObject().name));
}

void MetaProgressSaveManager::AddMission(const Missions& mission) { AppendOnce(missionsUnlocked, mission.name); }

// Missions are matched by name, so renaming one makes a saved unlock unrecognisable.
bool MetaProgressSaveManager::HasMission(const Missions& mission) const {
  return std::find(missionsUnlocked.begin(), missionsUnlocked.end(), mission.name) != missionsUnlocked.end();
}

// The mission's name is stored once, but the win counters below rise with every call, so this must
// run once per won run.
void MetaProgressSaveManager::CompleteMission(const Missions& mission) {
  AppendOnce(missionsComplete, mission.name);
  // This takes the mission from the global state, not from the parameter, so the global state must
  // still describe the finished run.
  SaveLastRun(LastRun::Result::success);
  StoreAllItemsTotal();
  if (mission.hardMode) RaiseHardModeAchievement();
  AddMetaProgressMarker(Marker::runsWon, 1);
  if (Singleton::Instance && Singleton::Instance->mission)
    AddMetaProgressMarker(Singleton::Instance->mission->metaProgressMarkersToAddOnWin);
  // The hero and the zone are read from the live run, so this has to happen before the player and
  // the dungeon level are gone; when either is absent, its counter is skipped.
  if (Player::main) AddMetaProgressMarker(WinsMarker(Player::main->characterName), 1);
  if (GameManager::main && GameManager::main->dungeonLevel)
    AddMetaProgressMarker(ZoneMarker(GameManager::main->dungeonLevel->zone), 1);
}

// Records a win by run type, character and iron man. A win with iron man and one without are
// separate entries, and a repeated one ends here without saving.
void MetaProgressSaveManager::AddNew() {
  const Singleton* global = Singleton::Instance;
  if (!global || !global->runType) return;
  const RunCompleted won{global->runType->name, global->character, global->ironMan};
  if (std::find(runsCompleted.begin(), runsCompleted.end(), won) != runsCompleted.end()) return;
  // This comes before the story mode check, so a hard run type won in story mode still raises the
  // achievement although it is not recorded.
  if (global->runType->hardMode) RaiseHardModeAchievement();
  if (global->storyMode) return;
  runsCompleted.push_back(won);
  SaveAll();
}

// An iron man win satisfies both questions; an ordinary win counts only when mustBeIronMan is
// false.
bool MetaProgressSaveManager::RunTypeCompleted(const RunType& runType, CharacterName character,
                                               bool mustBeIronMan) const {
  return std::any_of(runsCompleted.begin(), runsCompleted.end(), [&](const RunCompleted& won) {
    return won.character == character && won.runType == runType.name && (won.ironMan || !mustBeIronMan);
  });
}
